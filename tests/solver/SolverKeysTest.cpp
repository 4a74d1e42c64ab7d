// The solver window's key table: its keys, and every key the fields need left to them.
#include "solver/SolverKeys.h"

#include <gtest/gtest.h>

namespace {

// Auto-repeat and mouse state change the outcome for each key separately. A held F5 is swallowed
// while a held Enter solves again, and F5 still solves during a drag although F6, F7, F11 and Menu
// are swallowed then.
TEST(SolverKeysTest, ActionsByKey) {
    struct Case {
        const char* name;
        // The braces below give key, digit, Alt, Ctrl, auto-repeat, mouse busy (or window rolled
        // up, for F11) and pointer to the report, with omitted members left at their defaults. For
        // example {Menu, 0, false, false, true, false, true} is a held Menu key on the report.
        SolverKeyStroke stroke;
        // PassOn leaves the stroke to the field; Swallow is expected where the window claims the
        // key but must not act on it now.
        SolverKeyAction want;
    } cases[] = {
        {"Alt+1", {SolverKey::Digit, 1, true}, SolverKeyAction::ChooseMethod},
        {"Alt+5", {SolverKey::Digit, 5, true}, SolverKeyAction::ChooseMethod},
        {"Alt+6 is no method", {SolverKey::Digit, 6, true}, SolverKeyAction::PassOn},
        {"Alt+0", {SolverKey::Digit, 0, true}, SolverKeyAction::PassOn},
        {"AltGr as Ctrl+Alt types", {SolverKey::Digit, 3, true, true}, SolverKeyAction::PassOn},
        {"Alt+3 held", {SolverKey::Digit, 3, true, false, true}, SolverKeyAction::Swallow},
        {"Alt+3 during a mouse press",
         {SolverKey::Digit, 3, true, false, false, true},
         SolverKeyAction::Swallow},
        {"F11", {SolverKey::F11}, SolverKeyAction::ToggleExpand},
        {"F11 held", {SolverKey::F11, 0, false, false, true}, SolverKeyAction::Swallow},
        {"F11 rolled up or during a drag",
         {SolverKey::F11, 0, false, false, false, true},
         SolverKeyAction::Swallow},
        {"F5", {SolverKey::F5}, SolverKeyAction::Solve},
        {"F5 held", {SolverKey::F5, 0, false, false, true}, SolverKeyAction::Swallow},
        {"F5 during a drag", {SolverKey::F5, 0, false, false, false, true}, SolverKeyAction::Solve},
        {"F6", {SolverKey::F6}, SolverKeyAction::FrameRun},
        {"F6 held", {SolverKey::F6, 0, false, false, true}, SolverKeyAction::Swallow},
        {"F6 while the mouse pans or zooms",
         {SolverKey::F6, 0, false, false, false, true},
         SolverKeyAction::Swallow},
        {"F7", {SolverKey::F7}, SolverKeyAction::SwitchAngles},
        {"F7 held", {SolverKey::F7, 0, false, false, true}, SolverKeyAction::Swallow},
        {"F7 during a drag",
         {SolverKey::F7, 0, false, false, false, true},
         SolverKeyAction::Swallow},
        {"Enter", {SolverKey::Enter}, SolverKeyAction::Solve},
        {"Enter held", {SolverKey::Enter, 0, false, false, true}, SolverKeyAction::Solve},
        {"Menu on the report",
         {SolverKey::Menu, 0, false, false, false, false, true},
         SolverKeyAction::ReportMenu},
        {"Menu in a field keeps the field's own", {SolverKey::Menu}, SolverKeyAction::PassOn},
        {"Menu held",
         {SolverKey::Menu, 0, false, false, true, false, true},
         SolverKeyAction::Swallow},
        {"Menu during a drag",
         {SolverKey::Menu, 0, false, false, false, true, true},
         SolverKeyAction::Swallow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolverKeyActionOf(c.stroke), c.want);
    }
}

// Digits, with or without Ctrl, and every other key (letters, arrows, Home, End, Ctrl+A, C, V,
// X, Z map to Other) stay with the field.
TEST(SolverKeysTest, TypingKeysStayWithTheFields) {
    // Without Alt no digit may choose a method, not even 1 to 5, or numbers could not be typed
    // into the limits.
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(SolverKeyActionOf({SolverKey::Digit, digit}), SolverKeyAction::PassOn);
        EXPECT_EQ(SolverKeyActionOf({SolverKey::Digit, digit, false, true}),
                  SolverKeyAction::PassOn);
    }
    EXPECT_EQ(SolverKeyActionOf({SolverKey::Other}), SolverKeyAction::PassOn);
    // A held Ctrl combination is passed on too, unlike held function keys, so repeating an editing
    // key keeps working in the field.
    EXPECT_EQ(SolverKeyActionOf({SolverKey::Other, 0, false, true, true}), SolverKeyAction::PassOn);
}

} // namespace
