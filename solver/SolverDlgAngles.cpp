// The solver's angle unit: F7 and the report's menu switch sine, cosine and tangent between
// degrees and radians; the unit reads on f's caption row of the formula panel (of the function
// field in the collapsed shape), and everything
// drawn from f follows it at once: the curve, f' and its curve, the readout. The report of the
// last run was worked out in the other unit, so it reads dimmed until the next Solve.
#include "solver/SolverDlg.h"

#include "display/DeviceTextTarget.h"
#include "skin/PaintSkinPart.h"

namespace {

// Small enough that its descenders stay inside its row: the panel below repaints up to it.
constexpr int kUnitTextHeight = 10;
constexpr FormulaColour kUnitColour = 0x00FFFF;

std::string AngleUnitCaption(AngleUnit unit) {
    return "ángulos en " + std::string(AngleUnitName(unit));
}

} // namespace

void CSolverDlg::SwitchAngleUnit() {
    ReadFields();
    fields_.angleUnit = OtherAngleUnit(fields_.angleUnit);
    function_.SetAngleUnit(fields_.angleUnit);
    work_->Changed();
    // The root found in the other unit is no root of f as it reads now, as after a new text.
    MarkReportOutdated();
    fields_.rootText.clear();
    ReadoutFollowsFunction(fields_, view_, function_.FProgram());
    WriteFields();
    RedrawPlot();
    DeviceContext dc = ClientDC();
    DrawFormulaPanel(dc);
    DrawAngleUnit(dc);
    // The switch moves no focus: a screen reader hears the new unit.
    if (const Rect* caption = fields_.AngleUnitCaption())
        Announce("Ángulos en " + std::string(AngleUnitName(fields_.angleUnit)), *caption);
}

void CSolverDlg::DrawAngleUnit(DeviceContext& dc) {
    const Rect* caption = fields_.AngleUnitCaption();
    if (!caption)
        return;
    const Rect& box = *caption;
    PaintSkinPart(dc, box, skin_.background, box);
    DeviceTextTarget target(dc, fonts_);
    const std::string text = AngleUnitCaption(fields_.angleUnit);
    const int width = target.MeasureText(text, kUnitTextHeight).width;
    target.DrawText(box.right - width, box.top, text, kUnitTextHeight, kUnitColour);
}
