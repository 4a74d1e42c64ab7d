// The curve-fitting window's mouse handling: the picture buttons and the two radio groups, the
// title-strip drag, the pointer shapes and readout, and pan, zoom and the point tool over the
// plot.

#include "fit/FitDlg.h"

#include "fit/FlexGrid.h"
#include "fit/GridEditing.h"
#include "tool/ToolRegions.h"

namespace {

constexpr int kPanTool = 3;
constexpr int kZoomTool = 4;
constexpr int kPointTool = 5;
constexpr int kFirstTool = kPanTool;

// The buttons a press tracks (their pressed records) and a plain move tracks first.
constexpr FitSkin::ButtonIndex kPressTracked[] = {
    FitSkin::AboutButton, FitSkin::HideButton, FitSkin::ThirdTitleButton,
    FitSkin::CloseButton, FitSkin::RunPress,   FitSkin::ResetViewPress};

} // namespace

void CFitDlg::OnLButtonDown(unsigned, int x, int y) {
    m_titleDrag = TitleStrip::InDragArea(x, y) ? 1 : 0;
    m_last = CursorScreenPos();
    if (!m_titleDrag) {
        m_pressed = 1;
        DeviceContext dc = ClientDC();
        for (FitSkin::ButtonIndex i : kPressTracked)
            m_buttons[i].Track(dc, m_skin.sprites, x, y);
        for (SkinStripButton& strip : m_strips)
            strip.Update(dc, m_skin.sprites, x, y, 1, 0, 0);
    }
    if (PlotArea::InsideForPress(x, y)) {
        m_pressed = 0;
        PlotPress(x, y);
    }
}

void CFitDlg::PlotPress(int x, int y) {
    switch (m_tool) {
    case kPanTool:
        m_panDrag = true;
        m_connect = false;
        break;
    case kZoomTool:
        m_zoomDrag = true;
        m_connect = false;
        break;
    case kPointTool: {
        if (!IsFittingMethod(m_state.m_method))
            return;
        const double px = m_view.XOfColumn(m_view.ColumnOfClientX(x));
        const double py = m_view.YOfPixels(m_view.originY + PlotArea::kTop - y);
        // The text being typed stays in its own cell, not in the row the point moves to.
        CloseEditor();
        if (!PutPoint(m_grid->Model(), m_state.m_data, px, py)) {
            Beep();
            return;
        }
        m_state.m_degree = DegreeForRows(m_state.m_data);
        UpdateData(false);
        m_grid->update();
        OnCurrentCellChanged();
        RunMethod();
        break;
    }
    default:
        break;
    }
}

void CFitDlg::OnLButtonUp(unsigned, int, int) {
    m_pressed = 0;
    {
        DeviceContext dc = ClientDC();
        if (AnyArmed(Methods())) {
            const int chosen = CommitRadioGroup(dc, m_skin.sprites, Methods());
            if (chosen >= 0)
                m_state.m_method = TableMethodAtButton(chosen);
        }
        if (AnyArmed(Tools())) {
            const int chosen = CommitRadioGroup(dc, m_skin.sprites, Tools());
            if (chosen >= 0)
                m_tool = chosen + kFirstTool;
        }
    }
    const bool closeLit = m_buttons[FitSkin::CloseButton].lit;
    const bool hideLit = m_buttons[FitSkin::HideButton].lit;
    const bool aboutLit = m_buttons[FitSkin::AboutButton].lit;
    const bool runLit = m_buttons[FitSkin::RunHover].lit;
    const bool resetLit = m_buttons[FitSkin::ResetViewPress].lit;
    const bool dragged = m_panDrag || m_zoomDrag || m_titleDrag;
    if (closeLit)
        OnOK();
    if (hideLit) {
        m_buttons[FitSkin::HideButton].lit = 0;
        hide();
    }
    if (aboutLit)
        ShowAbout();
    if (runLit)
        RunMethod();
    if (dragged) {
        m_connect = true;
        RedrawPlot();
    }
    if (resetLit)
        ResetView();
    m_titleDrag = 0;
    m_panDrag = m_zoomDrag = false;
    TrackAllButtons(-1, -1);
}

void CFitDlg::TrackAllButtons(int x, int y) {
    DeviceContext dc = ClientDC();
    for (FitSkin::ButtonIndex i : kPressTracked)
        m_buttons[i].Track(dc, m_skin.sprites, x, y);
    for (SkinStripButton& strip : m_strips)
        strip.Update(dc, m_skin.sprites, x, y, 0, 0, 0);
    m_buttons[FitSkin::RunHover].Track(dc, m_skin.sprites, x, y);
    m_buttons[FitSkin::ResetViewHover].Track(dc, m_skin.sprites, x, y);
}

void CFitDlg::OnMouseMove(unsigned flags, int x, int y) {
    const bool left = flags & MK_LBUTTON;
    const bool right = flags & MK_RBUTTON;
    const QPoint pointer = CursorScreenPos();
    if (m_zoomDrag && (left || right)) {
        if (ZoomDragStep(m_view, m_last.rx(), m_last.ry(), pointer.x(), pointer.y()))
            RedrawPlot();
        return;
    }
    if (m_zoomDrag)
        return; // moves without a button held change nothing while the zoom drag lasts
    if (m_panDrag && left) {
        if (PanStep(m_view, m_last.rx(), m_last.ry(), pointer.x(), pointer.y(), flags & MK_CONTROL))
            RedrawPlot();
        return;
    }
    if (left && m_titleDrag) {
        FollowTitleDrag(m_last);
        return;
    }
    if (left || right)
        return;
    TrackAllButtons(x, y);
    const int kind = PointerKindAt(x, y, m_tool, true, false);
    if (PlotArea::InsideForPointer(x, y))
        UpdateReadout(x, y);
    SetCursorKind(static_cast<SkinCursor>(kind));
}

void CFitDlg::UpdateReadout(int x, int) {
    const PointerReadout readout =
        ReadoutAtColumn(m_view, m_state.m_program, m_view.ColumnOfClientX(x));
    m_readX = readout.xText;
    m_readY = readout.yText;
    UpdateData(false);
}

void CFitDlg::SetCursorKind(SkinCursor kind) {
    if (m_pressed)
        return;
    SetSkinCursor(*this, m_cursorKind, kind);
}

bool CFitDlg::OnSetCursor() {
    if (m_cursorKind == SkinCursor::Arrow || m_cursorKind == SkinCursor::None)
        return false;
    return true;
}
