#pragma once
// What the curve-fitting window lets through of each key press, whichever of its controls has
// the focus: digits, minus, the decimal point and the control keys; a first press of a
// dedicated navigation key; Enter as a move to the right; Delete as the clearing of the grid's
// selected block; Ctrl+X, Ctrl+C and Ctrl+V as the clipboard; Ctrl+Z as undo and Ctrl+Y or
// Ctrl+Shift+Z as redo; Ctrl+O and Ctrl+S as opening and saving a data file; Alt+1 to Alt+7 as the
// choice of a method by its code, F5 as Run, the Menu key and Shift+F10 as the grid's menu.
// Everything else is swallowed. While the plot has the focus, its keys (the arrows, +, -, 0 and
// Space) go to the plot in place of the typing keys. No Qt.

enum class FitKey {
    Other,
    Digit,
    Minus,
    DecimalPoint,
    ControlKey, // Backspace, Tab, Escape, Shift, Ctrl, Alt and the like
    Enter,
    Delete,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    LetterX,
    LetterC,
    LetterV,
    LetterO,
    LetterS,
    LetterZ,
    LetterY,
    F5,
    MenuKey, // the Menu key, or Shift+F10
    Plus,    // + or =, which nothing types into the grid or the degree
    Space,
};

struct KeyStroke {
    FitKey key = FitKey::Other;
    bool repeat = false; // the key is held down: an auto-repeated press
    bool keypad = false; // the numeric keypad's key, not the dedicated one
    bool ctrl = false;
    bool alt = false;
    int digit = 0;          // the digit of a Digit key
    bool plotFocus = false; // the plot has the focus, not the grid or a field
    bool shift = false;
};

enum class KeyDecision {
    Pass,         // goes on to the control
    Swallow,      // nothing happens
    RightInstead, // Enter: handled as a first press of the Right key
    ClearBlock,   // Delete: the selected block is cleared, the key swallowed
    Cut,
    Copy,
    Paste,
    Undo, // Ctrl+Z
    Redo, // Ctrl+Y, Ctrl+Shift+Z
    OpenData,
    SaveData,
    ChooseMethod, // Alt+1 to Alt+7: the method of that code
    Run,          // F5, as the Run button
    GridMenu,     // the grid's menu at the current cell
    PlotKey,      // the plot's key table has it (tool/PlotKeys.h)
};

KeyDecision FilterFitKey(const KeyStroke& stroke);

// Whether a stroke is the first press of a dedicated navigation key, the only arrow the cell
// editor acts on.
bool IsFirstNavigationPress(const KeyStroke& stroke);
