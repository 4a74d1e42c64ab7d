// The fitting window's key filter, decision by decision.
#include "fit/FitKeyFilter.h"

#include <gtest/gtest.h>

// These strokes come without plotFocus, save one Ctrl+Z row showing that undo does not depend on
// it. A held digit goes on typing, but Ctrl+V, Ctrl+Z, Alt+3 and F5 act on the first press and
// their repeats are swallowed, so holding the keys does not run the command over and over.
TEST(FitKeyFilterTest, DecisionsByKeyAndPress) {
    // Neighbouring rows mark where a decision changes: Alt+7 still chooses a method while Alt+8 is
    // swallowed, and Delete clears the block only on a fresh press of its own key, neither held
    // nor from the keypad.
    struct Case {
        const char* name;
        // Positional values fill key, repeat, keypad, ctrl, alt and digit in that order, so
        // {FitKey::Digit, false, false, false, true, 7} is a fresh Alt+7. Four of these are bools
        // in a row: swapping them in KeyStroke would still compile and quietly change what the
        // rows mean. The rows that need shift or plotFocus name their fields instead.
        KeyStroke stroke;
        KeyDecision want;
    } cases[] = {
        {"digit", {FitKey::Digit}, KeyDecision::Pass},
        {"keypad digit held", {FitKey::Digit, true, true}, KeyDecision::Pass},
        {"minus", {FitKey::Minus}, KeyDecision::Pass},
        {"decimal point", {FitKey::DecimalPoint}, KeyDecision::Pass},
        {"backspace, tab, escape", {FitKey::ControlKey}, KeyDecision::Pass},
        {"letter", {FitKey::Other}, KeyDecision::Swallow},
        {"letter x alone", {FitKey::LetterX}, KeyDecision::Swallow},
        {"Enter", {FitKey::Enter}, KeyDecision::RightInstead},
        {"keypad Enter held", {FitKey::Enter, true, true}, KeyDecision::RightInstead},
        {"Delete", {FitKey::Delete}, KeyDecision::ClearBlock},
        {"Delete held", {FitKey::Delete, true}, KeyDecision::Swallow},
        {"keypad Delete", {FitKey::Delete, false, true}, KeyDecision::Swallow},
        {"Down first press", {FitKey::Down}, KeyDecision::Pass},
        {"Down held", {FitKey::Down, true}, KeyDecision::Swallow},
        {"keypad Down", {FitKey::Down, false, true}, KeyDecision::Swallow},
        {"Page Down", {FitKey::PageDown}, KeyDecision::Pass},
        {"Home with Ctrl", {FitKey::Home, false, false, true}, KeyDecision::Pass},
        {"End held", {FitKey::End, true}, KeyDecision::Swallow},
        {"Ctrl+X", {FitKey::LetterX, false, false, true}, KeyDecision::Cut},
        {"Ctrl+C", {FitKey::LetterC, false, false, true}, KeyDecision::Copy},
        {"Ctrl+V", {FitKey::LetterV, false, false, true}, KeyDecision::Paste},
        {"Ctrl+V held", {FitKey::LetterV, true, false, true}, KeyDecision::Swallow},
        {"Ctrl+O", {FitKey::LetterO, false, false, true}, KeyDecision::OpenData},
        {"Ctrl+S", {FitKey::LetterS, false, false, true}, KeyDecision::SaveData},
        {"Ctrl+S held", {FitKey::LetterS, true, false, true}, KeyDecision::Swallow},
        {"letter s alone", {FitKey::LetterS}, KeyDecision::Swallow},
        {"Ctrl+Z", {.key = FitKey::LetterZ, .ctrl = true}, KeyDecision::Undo},
        {"Ctrl+Z held",
         {.key = FitKey::LetterZ, .repeat = true, .ctrl = true},
         KeyDecision::Swallow},
        {"Ctrl+Shift+Z", {.key = FitKey::LetterZ, .ctrl = true, .shift = true}, KeyDecision::Redo},
        {"Ctrl+Y", {.key = FitKey::LetterY, .ctrl = true}, KeyDecision::Redo},
        {"Ctrl+Y held",
         {.key = FitKey::LetterY, .repeat = true, .ctrl = true},
         KeyDecision::Swallow},
        {"letter z alone", {FitKey::LetterZ}, KeyDecision::Swallow},
        {"Ctrl+Z on the plot",
         {.key = FitKey::LetterZ, .ctrl = true, .plotFocus = true},
         KeyDecision::Undo},
        {"Alt+1", {FitKey::Digit, false, false, false, true, 1}, KeyDecision::ChooseMethod},
        {"Alt+7", {FitKey::Digit, false, false, false, true, 7}, KeyDecision::ChooseMethod},
        {"Alt+8", {FitKey::Digit, false, false, false, true, 8}, KeyDecision::Swallow},
        {"Alt+3 held", {FitKey::Digit, true, false, false, true, 3}, KeyDecision::Swallow},
        {"F5", {FitKey::F5}, KeyDecision::Run},
        {"F5 held", {FitKey::F5, true}, KeyDecision::Swallow},
        {"Menu key", {FitKey::MenuKey}, KeyDecision::GridMenu},
    };
    for (const Case& c : cases) {
        // A failed EXPECT does not end the loop, so the trace is what tells which stroke got the
        // wrong decision.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FilterFitKey(c.stroke), c.want);
    }
}

// The keys the plot takes stay out of the grid and the fields: + and Space type nothing there.
TEST(FitKeyFilterTest, PlotKeysTypeNothingInTheGridOrFields) {
    // plotFocus is left unset, the one difference from the plus and Space rows of the next test,
    // where the same keys give PlotKey.
    EXPECT_EQ(FilterFitKey({FitKey::Plus}), KeyDecision::Swallow);
    EXPECT_EQ(FilterFitKey({FitKey::Space}), KeyDecision::Swallow);
}

// Focus on the plot reverses several of the grid's answers: held and keypad arrows become PlotKey
// instead of being swallowed, while Enter, Home and the decimal point are swallowed. Alt with a
// method's digit, F5 and the Menu key keep the decisions they have in the grid.
TEST(FitKeyFilterTest, DecisionsWithThePlotFocused) {
    // The stroke is taken by value, so the flag is set on a copy, and the rows need not spell out
    // the fields that come before plotFocus.
    const auto plot = [](KeyStroke stroke) {
        stroke.plotFocus = true;
        return stroke;
    };
    struct Case {
        const char* name;
        // With the plot focused the digit's number matters even without Alt: 0 is a plot key and 4
        // is swallowed, so those rows fill in the sixth field.
        KeyStroke stroke;
        KeyDecision want;
    } cases[] = {
        {"Left", plot({FitKey::Left}), KeyDecision::PlotKey},
        {"Down held pans on", plot({FitKey::Down, true}), KeyDecision::PlotKey},
        {"keypad Up", plot({FitKey::Up, false, true}), KeyDecision::PlotKey},
        {"Ctrl+Right", plot({FitKey::Right, false, false, true}), KeyDecision::PlotKey},
        {"plus", plot({FitKey::Plus}), KeyDecision::PlotKey},
        {"minus", plot({FitKey::Minus}), KeyDecision::PlotKey},
        {"zero", plot({FitKey::Digit, false, false, false, false, 0}), KeyDecision::PlotKey},
        {"Space", plot({FitKey::Space}), KeyDecision::PlotKey},
        {"other digit", plot({FitKey::Digit, false, false, false, false, 4}), KeyDecision::Swallow},
        {"decimal point", plot({FitKey::DecimalPoint}), KeyDecision::Swallow},
        {"Enter moves no cell", plot({FitKey::Enter}), KeyDecision::Swallow},
        {"Home", plot({FitKey::Home}), KeyDecision::Swallow},
        {"letter", plot({FitKey::Other}), KeyDecision::Swallow},
        {"Tab and Escape go on", plot({FitKey::ControlKey}), KeyDecision::Pass},
        {"Alt+6 still a method", plot({FitKey::Digit, false, false, false, true, 6}),
         KeyDecision::ChooseMethod},
        {"F5 still runs", plot({FitKey::F5}), KeyDecision::Run},
        {"Menu key still the grid's", plot({FitKey::MenuKey}), KeyDecision::GridMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FilterFitKey(c.stroke), c.want);
    }
}
