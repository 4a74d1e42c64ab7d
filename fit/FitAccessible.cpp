// The curve-fitting window for assistive technology: its controls' spoken names and its picture
// buttons, named in the tooltips' words: the methods, Run, the plot's tools and the title strip.

#include "fit/FitAccessible.h"

#include "fit/FitDlg.h"
#include "fit/FitToolTips.h"
#include "platform/AccessibleNames.h"

using namespace FitSkin;

namespace {

const AccessibleName kControlNames[] = {
    {"grid", "Tabla de datos"},
    {"cell editor", "Celda"},
    {"degree", "Grado"},
    {ToolFrame::kPointerXBox.name, "x bajo el puntero"},
    {ToolFrame::kPointerYBox.name, "f(x) bajo el puntero"},
};

std::string TipOf(const Rect& area) {
    return FitToolTipAt((area.left + area.right - 1) / 2, (area.top + area.bottom - 1) / 2);
}

} // namespace

void NameFitControls(QWidget& window) {
    SetAccessibleNames(window, kControlNames);
}

std::vector<AccessibleButton> CFitDlg::AccessibleButtons() const {
    std::vector<AccessibleButton> buttons;
    for (int i = RewriteStrip; i < StripCount; ++i) {
        const Rect& area = kStrips[i].window;
        buttons.push_back(ButtonFromToolTip(TipOf(area), area, AccessibleButton::Kind::Radio,
                                            m_strips[static_cast<std::size_t>(i)].latched));
    }
    // The third title button has no task, so it is left out.
    for (ButtonIndex i : {RunHover, ResetViewHover, AboutButton, HideButton, CloseButton})
        buttons.push_back(ButtonFromToolTip(TipOf(kButtons[i].window), kButtons[i].window));
    return buttons;
}
