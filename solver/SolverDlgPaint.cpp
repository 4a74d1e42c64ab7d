// The solver window's drawing: erase and paint, the title strip, the validity bar, the plot
// and its band, and the formula panel.
#include "solver/SolverDlg.h"

#include "display/DevicePanel.h"
#include "skin/PaintSkinPart.h"
#include "solver/OverlayColours.h"
#include "tool/PlotDrawing.h"

namespace {

// Seven rows under the function field, each one step darker, in green or red alone.
constexpr int kBarRows = 7;
constexpr int kBarTopIntensity = 255;
constexpr int kBarIntensityStep = 30;

} // namespace

void CSolverDlg::OnEraseBackground(DeviceContext& dc) {
    if (skin_.background.IsEmpty())
        return;
    PaintSkinBackground(dc, skin_.background);
    PaintTitleStrip(dc);
}

void CSolverDlg::OnPaint(DeviceContext& dc) {
    if (skin_.background.IsEmpty())
        return;
    if (!isMinimized()) {
        PaintValidityBar(dc);
        // While the title strip is dragged, f alone as dots keeps the move smooth.
        const bool dragging = pointer_.titleDrag;
        if (dragging)
            PlotFunctionDots(dc);
        else
            PlotRefresh(dc);
        if (function_.Valid() && fields_.expanded && !dragging && fields_.tool == PlotTool::Mark)
            InvertBandNow(dc);
        DrawFormulaPanel(dc);
        DrawAngleUnit(dc);
    }
    RedrawStripButtons(dc);
}

void CSolverDlg::PaintTitleStrip(DeviceContext& dc) {
    ::PaintTitleStrip(dc, skin_.sprites, fields_.TitleRow());
}

void CSolverDlg::PaintValidityBar(DeviceContext& dc) {
    const Rect& bar = SolverSkin::kValidityBar;
    for (int k = 0; k < kBarRows; ++k) {
        const int intensity = kBarTopIntensity - kBarIntensityStep * k;
        const QRgb colour = function_.Valid() ? qRgb(0, intensity, 0) : qRgb(intensity, 0, 0);
        for (int x = bar.left; x < bar.right; ++x)
            dc.SetPixel(x, bar.top + k, colour);
    }
}

void CSolverDlg::PlotRefresh(DeviceContext& dc) {
    if (!fields_.PlotShown())
        return;
    PlotCurve(dc, skin_.background, view_, function_.FProgram(), kCurveRed, true, true);
    if (function_.F())
        PlotCurve(dc, skin_.background, view_, function_.DerivativeProgram(), kDerivativeGrey,
                  false, true);
    DrawRunOverlay(dc);
}

void CSolverDlg::PlotFunctionDots(DeviceContext& dc) {
    if (!fields_.PlotShown())
        return;
    PlotCurve(dc, skin_.background, view_, function_.FProgram(), kCurveRed, true, false);
    DrawRunOverlay(dc);
}

void CSolverDlg::DrawRunOverlay(DeviceContext& dc) {
    if (overlay_.Empty() || !function_.Valid())
        return;
    const std::vector<PixelLine> lines =
        LayOutOverlay(overlay_, view_, overlayRow_, FunctionOf(function_.FProgram()));
    for (const PixelLine& line : lines) {
        const QRgb colour = OverlayColour(line.ink);
        dc.SelectPen(colour);
        dc.MoveTo(line.x0, line.y0);
        dc.LineTo(line.x1, line.y1);
        dc.SetPixel(line.x1, line.y1, colour);
    }
}

void CSolverDlg::RedrawPlot() {
    if (!fields_.PlotShown())
        return;
    DeviceContext dc = ClientDC();
    PlotRefresh(dc);
    if (function_.Valid() && fields_.tool == PlotTool::Mark)
        InvertBandNow(dc);
}

void CSolverDlg::InvertBandNow(DeviceContext& dc) {
    InvertStrip(dc, fields_.a, fields_.b);
}

void CSolverDlg::InvertStrip(DeviceContext& dc, double from, double to) {
    // A collapsed or rolled window has no plot on screen to invert.
    if (!fields_.PlotShown())
        return;
    if (InvertBand(dc, view_, from, to))
        fields_.bandShown = true;
}

void CSolverDlg::DrawFormulaPanel(DeviceContext& dc) {
    if (!fields_.PlotShown())
        return;
    // Around the angle unit's caption, which changes only with the unit: a keystroke does not
    // pay for drawing its text again.
    const Rect panel = SolverSkin::kFormulaPanel;
    const Rect unit = SolverSkin::kAngleUnitCaption;
    for (const Rect& part :
         {Rect::FromExclusive(panel.left, panel.top, panel.right, unit.top),
          Rect::FromExclusive(panel.left, unit.top, unit.left, unit.bottom),
          Rect::FromExclusive(unit.right, unit.top, panel.right, unit.bottom),
          Rect::FromExclusive(panel.left, unit.bottom, panel.right, panel.bottom)})
        PaintSkinPart(dc, part, skin_.background, part);
    if (function_.Valid())
        DrawPanelFormulasWithStep(dc);
}

void CSolverDlg::RedrawStripButtons(DeviceContext& dc) {
    const int count = fields_.PlotShown() ? SolverSkin::StripCount : SolverSkin::PanStrip;
    for (int i = 0; i < count; ++i) {
        strips_[i].lit = false;
        strips_[i].Update(dc, skin_.sprites, -1, -1, {.force = true});
    }
}
