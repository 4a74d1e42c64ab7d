// The curve-fitting window's mouse handling: the picture buttons and the two radio groups, the
// title-strip drag, the pointer shapes and readout, and pan, zoom and the point tool over the
// plot. FitPointer decides; this file carries its plans out.

#include "fit/FitDlg.h"
#include "fit/FitToolTips.h"

#include "fit/FlexGrid.h"
#include "fit/GridEditing.h"

namespace {

// The buttons a press tracks (their pressed records) and a plain move tracks first.
constexpr FitSkin::ButtonIndex kPressTracked[] = {
    FitSkin::AboutButton, FitSkin::HideButton, FitSkin::ThirdTitleButton,
    FitSkin::CloseButton, FitSkin::RunPress,   FitSkin::ResetViewPress};

} // namespace

void CFitDlg::OnLButtonDown(unsigned, int x, int y) {
    const FitPointer::LeftPressPlan plan =
        m_pointer.LeftPress(m_view, x, y, PointerOnScreen(), IsFittingMethod(m_state.m_method));
    if (plan.trackButtons) {
        DeviceContext dc = ClientDC();
        for (FitSkin::ButtonIndex i : kPressTracked)
            m_buttons[i].Track(dc, m_skin.sprites, x, y);
        for (SkinStripButton& strip : m_strips)
            strip.Update(dc, m_skin.sprites, x, y, {.held = true});
    }
    if (plan.newPoint)
        PutPointAndRun(*plan.newPoint);
}

void CFitDlg::PutPointAndRun(PlotPoint point) {
    // The text being typed stays in its own cell, not in the row the point moves to.
    CloseEditor();
    // The point and the fit it brings are one step: undone, the plot shows the fit before it.
    TableSnapshot before = Snapshot();
    if (!PutPoint(m_grid->Model(), m_state.m_data, point.x, point.y)) {
        ShowRefusal(RefusalReason::NoRoomForPoint);
        return;
    }
    RecordStep(std::move(before));
    m_state.m_degree = DegreeForRows(m_state.m_data);
    UpdateData(false);
    m_grid->update();
    OnCurrentCellChanged();
    RunMethod();
}

std::string CFitDlg::ToolTipAt(int x, int y) const {
    return FitToolTipAt(x, y);
}

void CFitDlg::OnLButtonUp(unsigned, int x, int y) {
    const ToolPointer::ReleasePlan plan = m_pointer.LeftRelease(m_view, x, y);
    {
        DeviceContext dc = ClientDC();
        if (AnyArmed(Methods())) {
            const int chosen = CommitRadioGroup(dc, m_skin.sprites, Methods());
            if (chosen >= 0) {
                m_state.m_method = TableMethodAtButton(chosen);
                m_work->Changed();
                AnnounceButtonStates();
            }
        }
        if (AnyArmed(Tools())) {
            const int chosen = CommitRadioGroup(dc, m_skin.sprites, Tools());
            if (chosen >= 0) {
                m_pointer.tool = kToolButtonOrder[chosen];
                AnnounceButtonStates();
            }
        }
    }
    const bool closeLit = m_buttons[FitSkin::CloseButton].lit;
    const bool hideLit = m_buttons[FitSkin::HideButton].lit;
    const bool aboutLit = m_buttons[FitSkin::AboutButton].lit;
    const bool runLit = m_buttons[FitSkin::RunHover].lit;
    const bool resetLit = m_buttons[FitSkin::ResetViewPress].lit;
    if (closeLit)
        OnOK();
    if (hideLit) {
        // Back from the notification icon it shows its normal picture again.
        DeviceContext dc = ClientDC();
        m_buttons[FitSkin::HideButton].Track(dc, m_skin.sprites, -1, -1);
        hide();
    }
    if (aboutLit)
        ShowAbout();
    if (runLit)
        RunMethod();
    if (plan.refreshAfterDrag)
        RedrawPlot();
    if (resetLit)
        ResetView();
    TrackAllButtons(-1, -1);
}

void CFitDlg::TrackAllButtons(int x, int y) {
    DeviceContext dc = ClientDC();
    for (FitSkin::ButtonIndex i : kPressTracked)
        m_buttons[i].Track(dc, m_skin.sprites, x, y);
    for (SkinStripButton& strip : m_strips)
        strip.Update(dc, m_skin.sprites, x, y);
    m_buttons[FitSkin::RunHover].Track(dc, m_skin.sprites, x, y);
    m_buttons[FitSkin::ResetViewHover].Track(dc, m_skin.sprites, x, y);
}

void CFitDlg::OnMouseMove(unsigned flags, int x, int y) {
    const FitPointer::MovePlan plan =
        m_pointer.Move(m_view, x, y, PointerOnScreen(), (flags & MK_LBUTTON) != 0,
                       (flags & MK_RBUTTON) != 0, (flags & MK_CONTROL) != 0);
    if (plan.replotDots)
        RedrawPlot();
    if (plan.moveWindow)
        MoveBy(plan.dx, plan.dy);
    if (!plan.hover)
        return;
    TrackAllButtons(x, y);
    if (plan.readout)
        UpdateReadout(x, y);
    // The pointer keeps its shape while a press on a button is held.
    if (!m_pointer.buttonPress)
        SetSkinCursor(*this, m_pointer.shape, plan.shape);
}

void CFitDlg::UpdateReadout(int x, int) {
    const PointerReadout readout =
        ReadoutAtColumn(m_view, m_state.m_program, m_view.ColumnOfClientX(x));
    m_readX = readout.xText;
    m_readY = readout.yText;
    m_readoutX = readout.x;
    UpdateData(false);
}

bool CFitDlg::OnSetCursor() {
    return m_pointer.shape != SkinCursor::Arrow && m_pointer.shape != SkinCursor::None;
}
