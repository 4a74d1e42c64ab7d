// The curve-fitting window's painting: the background and its one title strip, the plot of the
// window's function with the table's points, the information panel, and the strip buttons in
// their normal or latched looks.

#include "fit/FitDlg.h"

#include "fit/TablePoints.h"
#include "skin/PaintSkinPart.h"
#include "tool/PlotDrawing.h"

void CFitDlg::OnEraseBackground(DeviceContext& dc) {
    if (m_skin.background.IsEmpty())
        return;
    PaintSkinBackground(dc, m_skin.background);
    PaintTitleStrip(dc, m_skin.sprites, ToolFrame::kTitleActiveRow);
}

void CFitDlg::OnPaint(DeviceContext& dc) {
    DrawPlot(dc);
    DrawInfoPanel(dc);
    for (SkinStripButton& strip : m_strips) {
        strip.lit = false;
        strip.Update(dc, m_skin.sprites, -1, -1, {.force = true});
    }
}

void CFitDlg::DrawPlot(DeviceContext& dc) {
    if (!m_initialised)
        return;
    PlotCurve(dc, m_skin.background, m_view, &m_state.m_program, kCurveRed, true,
              !m_pointer.DraggingView());
    // Over the curve, so that a point on it still shows.
    DrawPlotPoints(dc, m_view, TablePoints(m_state.m_data), kDataPointCyan);
}

void CFitDlg::PlotFollowsTable() {
    RedrawPlot();
    if (!m_readoutX)
        return;
    const PointerReadout readout = ReadoutAtX(m_view, m_state.m_program, *m_readoutX);
    m_readX = readout.xText;
    m_readY = readout.yText;
    UpdateData(false);
}

void CFitDlg::ResetView() {
    m_view.Reset();
    UpdateData(false);
    RedrawPlot();
}
