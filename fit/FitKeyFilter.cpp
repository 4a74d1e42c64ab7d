/*
 * Decides what a key press does in the fitting window from the KeyStroke alone, keeping no state
 * and carrying nothing out. FilterFitKey first settles the keys with a rule of their own, such as
 * F5 and the Ctrl shortcuts. The rest go to PlotFocusKey when the plot has the focus, or else to
 * the navigation test. What no rule names is swallowed, so a letter typed without Ctrl reaches no
 * control.
 */
#include "fit/FitKeyFilter.h"

namespace {

bool IsNavigation(FitKey key) {
    switch (key) {
    case FitKey::Left:
    case FitKey::Right:
    case FitKey::Up:
    case FitKey::Down:
    case FitKey::PageUp:
    case FitKey::PageDown:
    case FitKey::Home:
    case FitKey::End:
        return true;
    default:
        return false;
    }
}

KeyDecision ClipboardKey(const KeyStroke& stroke, KeyDecision decision) {
    // A held Ctrl+V must not paste again and again, nor a held Ctrl+O open box after box, nor a
    // held Ctrl+Z race back through the steps.
    return stroke.ctrl && !stroke.repeat ? decision : KeyDecision::Swallow;
}

// With the plot focused: the plot's keys, and nothing typed.
KeyDecision PlotFocusKey(const KeyStroke& stroke) {
    switch (stroke.key) {
    case FitKey::Left:
    case FitKey::Right:
    case FitKey::Up:
    case FitKey::Down:
    case FitKey::Plus:
    case FitKey::Minus:
    case FitKey::Space:
        return KeyDecision::PlotKey;
    case FitKey::Digit:
        // Only 0 belongs to the plot. Digits with Alt never get here, as FilterFitKey deals with
        // them first.
        return stroke.digit == 0 ? KeyDecision::PlotKey : KeyDecision::Swallow;
    default:
        return KeyDecision::Swallow;
    }
}

} // namespace

// A held arrow counts once, and one from the keypad not at all.
bool IsFirstNavigationPress(const KeyStroke& stroke) {
    return IsNavigation(stroke.key) && !stroke.repeat && !stroke.keypad;
}

KeyDecision FilterFitKey(const KeyStroke& stroke) {
    switch (stroke.key) {
    case FitKey::Digit:
        // Tested before the plot's focus, so Alt+3 chooses a method from there too. Alt+8, Alt+9,
        // Alt+0 and held repeats are swallowed.
        if (stroke.alt)
            return stroke.digit >= 1 && stroke.digit <= 7 && !stroke.repeat
                       ? KeyDecision::ChooseMethod
                       : KeyDecision::Swallow;
        return stroke.plotFocus ? PlotFocusKey(stroke) : KeyDecision::Pass;
    case FitKey::ControlKey:
        return KeyDecision::Pass;
    case FitKey::Minus:
    case FitKey::DecimalPoint:
        return stroke.plotFocus ? PlotFocusKey(stroke) : KeyDecision::Pass;
    case FitKey::Enter:
        // Enter moves through the grid's cells; the plot has no cell to move to.
        return stroke.plotFocus ? KeyDecision::Swallow : KeyDecision::RightInstead;
    case FitKey::Delete:
        return !stroke.repeat && !stroke.keypad ? KeyDecision::ClearBlock : KeyDecision::Swallow;
    case FitKey::F5:
        return stroke.repeat ? KeyDecision::Swallow : KeyDecision::Run;
    case FitKey::MenuKey:
        return stroke.repeat ? KeyDecision::Swallow : KeyDecision::GridMenu;
    case FitKey::LetterX:
        return ClipboardKey(stroke, KeyDecision::Cut);
    case FitKey::LetterC:
        return ClipboardKey(stroke, KeyDecision::Copy);
    case FitKey::LetterV:
        return ClipboardKey(stroke, KeyDecision::Paste);
    case FitKey::LetterZ:
        return ClipboardKey(stroke, stroke.shift ? KeyDecision::Redo : KeyDecision::Undo);
    case FitKey::LetterY:
        return ClipboardKey(stroke, KeyDecision::Redo);
    case FitKey::LetterO:
        return ClipboardKey(stroke, KeyDecision::OpenData);
    case FitKey::LetterS:
        return ClipboardKey(stroke, KeyDecision::SaveData);
    default:
        break;
    }
    // Must come before the navigation test: the plot takes held and keypad arrows, which that test
    // would swallow.
    if (stroke.plotFocus)
        return PlotFocusKey(stroke);
    if (IsNavigation(stroke.key))
        return IsFirstNavigationPress(stroke) ? KeyDecision::Pass : KeyDecision::Swallow;
    return KeyDecision::Swallow;
}
