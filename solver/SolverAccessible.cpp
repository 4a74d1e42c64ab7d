// The solver window for assistive technology: its controls' spoken names and its picture
// buttons, in the order a student meets them: methods, limits' neighbours, Solve, the toggle,
// then the plot's tools and the title strip.

#include "solver/SolverAccessible.h"

#include "platform/AccessibleNames.h"
#include "solver/SolverButtonNames.h"
#include "solver/SolverDlg.h"

using namespace SolverSkin;

namespace {

const AccessibleName kControlNames[] = {
    {"function", "Función f(x)"},
    {"root", "Raíz"},
    {"first limit", "Límite a"},
    {"second limit", "Límite b"},
    {"tolerance", "Tolerancia (%)"},
    {"report", "Informe de iteraciones"},
    {ToolFrame::kPointerXBox.name, "x bajo el puntero"},
    {ToolFrame::kPointerYBox.name, "f(x) bajo el puntero"},
};

} // namespace

void NameSolverControls(QWidget& window) {
    SetAccessibleNames(window, kControlNames);
}

std::vector<AccessibleButton> CSolverDlg::AccessibleButtons() const {
    using Kind = AccessibleButton::Kind;
    const bool body = !fields_.rolled;
    const bool plot = fields_.PlotShown();
    std::vector<AccessibleButton> buttons;
    const auto addStrip = [&](StripIndex i, Kind kind, bool shown) {
        AccessibleButton button = ButtonFromToolTip(SolverStripName(i, fields_.expanded),
                                                    kStrips[i].window, kind, strips_[i].latched);
        button.shown = shown;
        buttons.push_back(std::move(button));
    };
    const auto addButton = [&](ButtonIndex i, bool shown) {
        AccessibleButton button =
            ButtonFromToolTip(SolverButtonName(i, fields_.rolled), kButtons[i].window);
        button.shown = shown;
        buttons.push_back(std::move(button));
    };
    for (StripIndex i :
         {NewtonStrip, SecantStrip, BisectionStrip, FixedPointStrip, FalsePositionStrip})
        addStrip(i, Kind::Radio, body);
    addButton(SolveHover, body);
    addStrip(ExpandStrip, Kind::Toggle, body);
    for (StripIndex i : {PanStrip, ZoomStrip, IntervalStrip})
        addStrip(i, Kind::Radio, plot);
    addButton(ResetViewHover, plot);
    for (ButtonIndex i : {AboutButton, HideButton, RollButton, CloseButton})
        addButton(i, true);
    return buttons;
}
