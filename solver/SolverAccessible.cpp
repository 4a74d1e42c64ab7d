// The solver window for assistive technology: its controls' spoken names and its picture
// buttons, in the order a student meets them: methods, limits' neighbours, Solve, the toggle,
// then the plot's tools and the title strip.

#include "solver/SolverAccessible.h"

#include "display/FormulaLine.h"
#include "methods/SolveInput.h"
#include "platform/AccessibleNames.h"
#include "platform/AccessibleText.h"
#include "platform/QtGeometry.h"
#include "print/ReportTable.h"
#include "solver/SolverButtonNames.h"
#include "solver/SolverDlg.h"
#include "solver/SpokenVerdict.h"

#include <QLineEdit>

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

// The areas are given as callbacks, so the rectangles are worked out when asked for and not fixed
// here. Both formula callbacks keep their own copy of `formulasShown` and give an empty rectangle
// while it answers false. The verdict's area does not depend on it.
SolverReader::SolverReader(QWidget& window, std::function<bool()> formulasShown)
    : function_(std::make_unique<AccessibleText>(window, AccessibleText::Kind::Label,
                                                 QStringLiteral("function formula"))),
      derivative_(std::make_unique<AccessibleText>(window, AccessibleText::Kind::Label,
                                                   QStringLiteral("derivative formula"))),
      verdict_(std::make_unique<AccessibleText>(window, AccessibleText::Kind::Notice,
                                                QStringLiteral("verdict"))) {
    function_->SetArea(
        [formulasShown] { return formulasShown() ? ToQRect(SolverSkin::kFunctionArea) : QRect(); });
    derivative_->SetArea([formulasShown] {
        return formulasShown() ? ToQRect(SolverSkin::kDerivativeArea) : QRect();
    });
    // The verdict is read where the root is shown.
    verdict_->SetArea([] { return ToQRect(ControlOf(SolverSkin::kControls, IDC_ROOT)->box); });
}

// Defaulted here and not in the header, where AccessibleText is just declared: destroying the
// unique_ptr members needs the complete type.
SolverReader::~SolverReader() = default;

void SolverReader::FunctionChanged(const SolverFunction& function, const std::string& typed,
                                   QLineEdit& field) {
    // Stays empty for a valid function and for a text that is empty or all spaces, so a blank
    // field reports no error. The empty value is still passed on below, which clears the reason
    // left by an earlier text.
    QString problem;
    if (function.Valid()) {
        function_->SetText(QString::fromStdString("f(x) = " + FormulaLine(*function.F())));
        derivative_->SetText(
            QString::fromStdString("f'(x) = " + FormulaLine(*function.Derivative())));
    } else {
        // The panel shows no formula of a text that is no function.
        function_->SetText({});
        derivative_->SetText({});
        if (typed.find_first_not_of(' ') != std::string::npos)
            problem = QString::fromStdString(std::string(FunctionRefusalText(typed))).trimmed();
    }
    function_->SetProblem(problem);
    if (field.accessibleDescription() != problem)
        field.setAccessibleDescription(problem);
}

void SolverReader::RunEnded(const ReportTable& report) {
    verdict_->Say(QString::fromStdString(SpokenVerdict(report)));
}

// Remembers the last note, so a repeated call with the same text says nothing. An empty note is
// stored as well: "A", then "", then "A" passes the second "A" to Say again. RunEnded makes no
// such comparison, so equal verdicts of two runs both get through.
void SolverReader::NoteShown(const std::string& note) {
    if (note == note_)
        return;
    note_ = note;
    verdict_->Say(QString::fromStdString(note));
}

// Lists 15 buttons whatever the window's state: one that is out of view stays in the list with
// `shown` false. The order of the push_back calls is the reading order, so moving a call changes
// it.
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
    // One record stands for the press and hover pair; adding SolvePress too would list the button
    // twice.
    addButton(SolveHover, body);
    addStrip(ExpandStrip, Kind::Toggle, body);
    for (StripIndex i : {PanStrip, ZoomStrip, IntervalStrip})
        addStrip(i, Kind::Radio, plot);
    addButton(ResetViewHover, plot);
    // Shown even when the window is rolled up, so that it can be unrolled or closed from there.
    for (ButtonIndex i : {AboutButton, HideButton, RollButton, CloseButton})
        addButton(i, true);
    return buttons;
}
