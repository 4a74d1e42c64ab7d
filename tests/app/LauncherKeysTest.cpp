/*
 * Checks the launcher's keyboard rules as plain functions, with no window: the action each listed
 * key gives and where the focus lands after a move.
 */
#include "app/LauncherKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(LauncherKeys, KeysAndTheirActions) {
    const struct {
        LauncherKey key;
        LauncherAction action;
    } cases[] = {
        {LauncherKey::AltE, LauncherAction::OpenSolver},
        {LauncherKey::AltA, LauncherAction::OpenFit},
        {LauncherKey::F1, LauncherAction::About},
        {LauncherKey::Space, LauncherAction::PressFocused},
        {LauncherKey::Tab, LauncherAction::FocusNext},
        {LauncherKey::Right, LauncherAction::FocusNext},
        {LauncherKey::Down, LauncherAction::FocusNext},
        {LauncherKey::BackTab, LauncherAction::FocusPrevious},
        {LauncherKey::Left, LauncherAction::FocusPrevious},
        {LauncherKey::Up, LauncherAction::FocusPrevious},
        {LauncherKey::Other, LauncherAction::None},
    };
    // The key's number is added to the message because the loop would not show which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(LauncherActionOf(c.key), c.action) << static_cast<int>(c.key);
}

TEST(LauncherKeys, TheFocusGoesRoundTheThreeButtons) {
    // From -1, which is none of the three buttons, forward enters at 0 and backward at 2; the ends
    // wrap, 2 to 0 and 0 to 2.
    EXPECT_EQ(MovedLauncherFocus(-1, 1), 0);
    EXPECT_EQ(MovedLauncherFocus(-1, -1), 2);
    EXPECT_EQ(MovedLauncherFocus(0, 1), 1);
    EXPECT_EQ(MovedLauncherFocus(2, 1), 0);
    EXPECT_EQ(MovedLauncherFocus(0, -1), 2);
}

} // namespace
