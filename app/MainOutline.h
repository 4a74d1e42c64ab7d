#pragma once
// The launcher's shape: the outline the window is cut to, and the handle along its top by which
// it is dragged and on which the right button opens the menu.

#include <QRegion>

bool InMainDragArea(int x, int y);
QRegion MainOutline();
