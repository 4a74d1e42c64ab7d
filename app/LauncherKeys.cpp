/*
 * Turns keys into launcher actions, steps the focus round the buttons and gives their tooltips,
 * all without keeping state.
 */
#include "app/LauncherKeys.h"

namespace {

constexpr int kButtons = 3;

} // namespace

LauncherAction LauncherActionOf(LauncherKey key) {
    switch (key) {
    case LauncherKey::Tab:
    case LauncherKey::Right:
    case LauncherKey::Down:
        return LauncherAction::FocusNext;
    case LauncherKey::BackTab:
    case LauncherKey::Left:
    case LauncherKey::Up:
        return LauncherAction::FocusPrevious;
    case LauncherKey::Space:
        return LauncherAction::PressFocused;
    case LauncherKey::F1:
        return LauncherAction::About;
    case LauncherKey::AltE:
        return LauncherAction::OpenSolver;
    case LauncherKey::AltA:
        return LauncherAction::OpenFit;
    case LauncherKey::Other:
        break;
    }
    return LauncherAction::None;
}

int MovedLauncherFocus(int focused, int step) {
    // With no button marked yet, a forward step lands on button 0 and a backward one on button 2.
    if (focused < 0)
        return step > 0 ? 0 : kButtons - 1;
    // Adding kButtons keeps the left side of % from going negative: 0 by -1 gives 2 % 3 = 2.
    return (focused + step + kButtons) % kButtons;
}

const char* LauncherButtonTip(int button) {
    switch (button) {
    case 0:
        return "Resolución de ecuaciones (Alt+E)";
    case 2:
        return "Ajuste de curvas (Alt+A)";
    default:
        return "";
    }
}
