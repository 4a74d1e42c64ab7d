#pragma once
// What the launcher does with a key: open a tool by its letter, move the focus mark between
// the three picture buttons, press the focused one, show the About box. Enter and Escape stay
// with the window (they end the program). No Qt.

enum class LauncherKey { Other, Tab, BackTab, Left, Right, Up, Down, Space, F1, AltE, AltA };

enum class LauncherAction {
    None,
    FocusNext,
    FocusPrevious,
    PressFocused,
    About,
    OpenSolver,
    OpenFit
};

LauncherAction LauncherActionOf(LauncherKey key);

// The tooltip of button 0, 1 or 2: its name and its key; the middle one opens nothing and has
// none.
const char* LauncherButtonTip(int button);

// The button the focus mark moves to from `focused` (-1: none yet) by `step` (+1 or -1),
// round the three buttons.
int MovedLauncherFocus(int focused, int step);
