// The chosen report row's worked step, under f' in the formula panel: the numbers of that row
// substituted in the method's formula, so a student can check the row by hand.
#include "solver/SolverDlg.h"

#include "display/DeviceTextTarget.h"
#include "display/FormulaPanel.h"
#include "methods/WorkedStep.h"
#include "solver/StepPanel.h"

namespace {

// The step reads in the colour of the formulas' numbers, a touch apart from f' above it.
constexpr FormulaColour kStepColour = kFormulaWhite;

} // namespace

void CSolverDlg::UpdateChosenStep() {
    std::string step;
    if (!overlay_.Empty() && function_.Valid() && overlayRow_ >= 0) {
        // Only Newton-Raphson reads f', and compiling it for another method is wasted.
        const Program* fPrime =
            fields_.method == RootMethod::NewtonRaphson ? function_.NewtonProgram() : nullptr;
        step = WorkedStepLine(fields_.method, runA_, runB_, reportTable_.rows,
                              static_cast<std::size_t>(overlayRow_),
                              FunctionOf(function_.FProgram()), FunctionOf(fPrime));
    }
    if (step == chosenStep_)
        return;
    chosenStep_ = std::move(step);
    if (!fields_.PlotShown())
        return;
    DeviceContext dc = ClientDC();
    DrawFormulaPanel(dc);
}

void CSolverDlg::DrawPanelFormulasWithStep(DeviceContext& dc) {
    DeviceTextTarget target(dc, fonts_);
    const StepPanel panel =
        LayOutStepPanel(chosenStep_, kDerivativeArea, [&target](std::string_view text, int h) {
            return target.MeasureText(text, h).width;
        });
    DrawFormulaInArea(target, *function_.F(), kFunctionArea);
    DrawFormulaInArea(target, *function_.Derivative(), panel.derivativeArea);
    int top = panel.band.top +
              (panel.band.Height() - static_cast<int>(panel.lines.size()) * panel.lineHeight) / 2;
    for (const std::string& line : panel.lines) {
        target.DrawText(panel.band.left, top, line, panel.textHeight, kStepColour);
        top += panel.lineHeight;
    }
}
