#pragma once
// What the program asks of a Wayland compositor, which places and stacks the windows itself.

class QWidget;

// Whether the windows run on Wayland, where the compositor alone places them.
bool CompositorPlacesWindows();

// Raises `window` while the left button of a press over another of the program's windows is
// still down (a click on the launcher's edge under a tool), where the compositor stacks a
// window on a click or a move but not on an activation (sway): the rest of the press becomes
// the compositor's move of `window`, which starts by raising it, and until the release the
// window follows the pointer. False off Wayland, with no button down, or when refused; a
// compositor that checks the press was over `window` (GNOME's) refuses, and keeps the tool
// above its launcher anyway.
bool RaiseDuringPress(QWidget& window);
