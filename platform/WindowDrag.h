#pragma once
// Dragging a window by its handle or title strip: each step moves the window by the pointer's
// movement on screen since the press or the last step. No Qt.

#include "layout/Point.h"

// The pointer's movement from `anchor`; the anchor follows the pointer.
constexpr Point DragStep(Point& anchor, Point pointer) {
    const Point step{pointer.x - anchor.x, pointer.y - anchor.y};
    anchor = pointer;
    return step;
}
