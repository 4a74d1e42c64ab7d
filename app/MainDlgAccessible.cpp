// The launcher's picture buttons for assistive technology, named as their tooltips name them.

#include "app/LauncherKeys.h"
#include "app/MainDlg.h"

std::vector<AccessibleButton> CMainDlg::AccessibleButtons() const {
    std::vector<AccessibleButton> buttons;
    for (int i = 0; i < 3; ++i) {
        const std::string tip = LauncherButtonTip(i);
        // The middle button opens nothing, yet the focus mark stops on it: it says so.
        AccessibleButton button = ButtonFromToolTip(
            tip.empty() ? "Sin acción" : tip, m_buttons[static_cast<std::size_t>(2 * i)].window);
        button.focusable = true;
        // The mark stays drawn while a tool window is in front; the focus is not there then.
        button.focused = m_focus == i && !m_inactive;
        buttons.push_back(std::move(button));
    }
    return buttons;
}
