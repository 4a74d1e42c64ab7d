#pragma once
// What the launcher asks of the X server directly, where Qt offers no way.

class QWidget;

// Keeps a window off the taskbar and pager. A tool window type alone does not hide it from
// every taskbar, so the window states are set as well. Call while the window is created but
// not yet mapped (from its show event): the manager reads the states when the window maps,
// and drops them again when it is hidden.
void KeepOffTaskbar(QWidget* window);

// Whether a mouse button is held down right now. Qt may learn that the window was activated
// before it sees the press that activated it; the server knows the button is down.
bool MouseButtonHeld(QWidget* window);

// Asks the window manager to bring the window to the front and give it the focus, as a taskbar
// does when the user clicks it. For a request the user made elsewhere (starting the program
// again): a manager that keeps programs from taking the focus by themselves may refuse Qt's own.
void ActivateOnRequest(QWidget* window);

// Whether the X server is a Wayland compositor's (Xwayland), which may place the windows as it
// likes whatever the program asks.
bool OnXwayland(QWidget* window);
