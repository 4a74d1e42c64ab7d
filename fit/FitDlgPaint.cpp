// The curve-fitting window's painting: the background and its one title strip, the plot of the
// window's function, the information panel, and the strip buttons in their normal or latched
// looks.

#include "fit/FitDlg.h"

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
}

void CFitDlg::ResetView() {
    m_view.Reset();
    UpdateData(false);
    RedrawPlot();
}
