#pragma once
// What the solver window does with a key, whichever of its controls has the focus: Alt+1 to
// Alt+5 choose the method by its code, F11 expands and collapses, Enter and F5 solve, F6 frames
// the plot on the run's picture, F7 switches the angles between degrees and radians, and on the
// report the Menu key or Shift+F10 opens the report's menu. Every other
// key stays with the control (the fields need letters, digits, arrows, Home, End and Ctrl+A, C,
// V, X, Z). No Qt.

enum class SolverKey {
    Other,
    Digit,
    Enter,
    F5,
    F6,
    F7,
    F11,
    Menu /* the Menu key, or Shift+F10 */
};

struct SolverKeyStroke {
    SolverKey key = SolverKey::Other;
    int digit = 0;    // the digit of a Digit key
    bool alt = false; // Alt alone: Ctrl+Alt is AltGr on some keyboards, which types
    bool ctrl = false;
    bool repeat = false; // the key is held down: an auto-repeated press
    // The mouse holds a press or a drag, or the window is rolled up: the method buttons and the
    // expand toggle cannot be reached, so their keys do nothing.
    bool buttonsOutOfReach = false;
    bool onReport = false; // the report list has the focus
};

enum class SolverKeyAction {
    PassOn,       // the control has it
    Swallow,      // nothing happens
    ChooseMethod, // the method of the stroke's digit, as a click on its button
    ToggleExpand, // as a click on the expand toggle
    Solve,        // as the Solve button
    FrameRun,     // the view framed on the run's picture again
    SwitchAngles, // the other angle unit, as the entry of the report's menu
    ReportMenu,   // the report's menu, as a right click on it
};

SolverKeyAction SolverKeyActionOf(const SolverKeyStroke& stroke);
