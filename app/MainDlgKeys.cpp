// The launcher from the keyboard: Alt+E and Alt+A open the tools, Tab and the arrows move a
// focus mark (the button's own hover picture) between the three buttons, Space presses the
// marked one, F1 shows the About box. Enter and Escape end the program, as before.

#include "app/LauncherKeys.h"
#include "app/MainDlg.h"

#include <QKeyEvent>

namespace {

LauncherKey KeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier)
        return event.key() == Qt::Key_E   ? LauncherKey::AltE
               : event.key() == Qt::Key_A ? LauncherKey::AltA
                                          : LauncherKey::Other;
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return LauncherKey::Other;
    switch (event.key()) {
    case Qt::Key_Tab:
        return mods == Qt::ShiftModifier ? LauncherKey::BackTab : LauncherKey::Tab;
    case Qt::Key_Backtab:
        return LauncherKey::BackTab;
    case Qt::Key_Left:
        return LauncherKey::Left;
    case Qt::Key_Right:
        return LauncherKey::Right;
    case Qt::Key_Up:
        return LauncherKey::Up;
    case Qt::Key_Down:
        return LauncherKey::Down;
    case Qt::Key_Space:
        return LauncherKey::Space;
    case Qt::Key_F1:
        return LauncherKey::F1;
    default:
        return LauncherKey::Other;
    }
}

} // namespace

bool CMainDlg::PreTranslateKey(QObject*, QKeyEvent& event) {
    if (ToolRunning())
        return true;
    switch (LauncherActionOf(KeyOf(event))) {
    case LauncherAction::None:
        return false;
    case LauncherAction::FocusNext:
        ShowFocusMark(MovedLauncherFocus(m_focus, 1));
        return true;
    case LauncherAction::FocusPrevious:
        ShowFocusMark(MovedLauncherFocus(m_focus, -1));
        return true;
    case LauncherAction::PressFocused:
        if (m_focus >= 0 && kButtonCommand[m_focus] != 0)
            OnCommand(kButtonCommand[m_focus]);
        return true;
    case LauncherAction::About:
        OnCommand(ID_ACERCA_DE);
        return true;
    case LauncherAction::OpenSolver:
        OnCommand(ID_OPEN_SOLVER);
        return true;
    case LauncherAction::OpenFit:
        OnCommand(ID_OPEN_FIT);
        return true;
    }
    return false;
}

void CMainDlg::ShowFocusMark(int button) {
    m_focus = button;
    DeviceContext dc = ClientDC();
    for (int i = 0; i < 3; ++i) {
        SkinButton& hover = m_buttons[static_cast<std::size_t>(2 * i)];
        const Rect& r = hover.window;
        // The button's own hover picture marks it; the others show their normal one.
        if (i == button)
            hover.Track(dc, m_skin.sprites, (r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
        else
            hover.Track(dc, m_skin.sprites, -1, -1);
    }
    if (button >= 0)
        AnnounceButtonFocus(button);
}

std::string CMainDlg::ToolTipAt(int x, int y) const {
    for (int i = 0; i < 3; ++i)
        if (m_buttons[static_cast<std::size_t>(2 * i)].Contains(x, y))
            return LauncherButtonTip(i);
    return {};
}
