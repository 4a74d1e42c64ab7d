#pragma once
// Keeps a window off the taskbar and pager under X11 window managers. A tool window type alone
// does not hide it from every taskbar, so the window states are set as well.

class QWidget;

// Call while the window is created but not yet mapped (from its show event): the manager reads
// the states when the window maps, and drops them again when it is hidden.
void KeepOffTaskbar(QWidget* window);
