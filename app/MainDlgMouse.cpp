// The launcher's mouse handling: dragging by the handle, the buttons' hover and pressed looks,
// the command a release chooses, the pointer shape and the menu.

#include "app/MainDlg.h"

#include "app/MainOutline.h"
#include "platform/WindowDrag.h"

#include <cstddef>
#include <iterator>

void CMainDlg::UpdateHover(int x, int y) {
    if (m_inactive)
        return;
    DeviceContext dc = ClientDC();
    // Records alternate hover, pressed for each button.
    for (std::size_t i = m_pressedSet ? 1 : 0; i < m_buttons.size(); i += 2)
        m_buttons[i].Track(dc, m_skin.sprites, x, y);
}

void CMainDlg::BringBackHiddenTool() {
    const bool hidden = (m_fit && !m_fit->isVisible()) || (m_solver && !m_solver->isVisible());
    if (hidden)
        OnNotifyIconPress();
}

void CMainDlg::OnLButtonDown(unsigned, int x, int y) {
    if (ToolRunning()) {
        BringBackHiddenTool();
        return;
    }
    // Qt's grab from press to release keeps the pointer ours, also outside the outline.
    m_dragging = InMainDragArea(x, y);
    m_dragAnchor = PointerOnScreen();
    if (!m_dragging) {
        m_pressedSet = true;
        if (!m_skipClick)
            UpdateHover(x, y);
    }
    m_skipClick = false;
}

void CMainDlg::OnLButtonDblClk(unsigned flags, int x, int y) {
    OnLButtonDown(flags, x, y);
}

void CMainDlg::OnMouseMove(unsigned, int x, int y) {
    if (m_dragging) {
        const Point step = DragStep(m_dragAnchor, PointerOnScreen());
        if (step != Point{})
            MoveBy(step.x, step.y);
        return;
    }
    UpdateHover(x, y);
    SetSkinCursor(*this, m_cursor,
                  InMainDragArea(x, y) ? SkinCursor::MoveArrow : SkinCursor::Arrow);
}

void CMainDlg::OnLButtonUp(unsigned, int, int) {
    if (ToolRunning())
        return;
    m_dragging = false;
    for (std::size_t button = 0; button < std::size(kButtonCommand); ++button) {
        if (!m_buttons[2 * button + 1].lit)
            continue;
        // The pressed picture gives way to the normal one before the tool opens.
        UpdateHover(-1, -1);
        if (kButtonCommand[button] != 0)
            OnCommand(kButtonCommand[button]);
        break;
    }
    m_pressedSet = false;
    UpdateHover(-1, -1);
}

void CMainDlg::OnRButtonUp(unsigned, int x, int y) {
    if (ToolRunning()) {
        BringBackHiddenTool();
        return;
    }
    // The menu belongs to the handle: the pointer was last seen over it.
    if (m_cursor == SkinCursor::MoveArrow)
        TrackMenu(mapToGlobal(QPoint(x, y)));
}

bool CMainDlg::OnSetCursor() {
    return m_cursor != SkinCursor::Arrow;
}
