#pragma once
// Regions of the tool windows' title strip and the pointer shape each region shows. No Qt.

#include "tool/PlotTool.h"

namespace TitleStrip {
inline constexpr int kHeight = 16; // y < 16 is the strip
// A press between these columns drags the window; outside them lie the strip's buttons.
inline constexpr int kDragLeft = 15;
inline constexpr int kDragRight = 268;
// The drag pointer is shown over a slightly narrower band.
inline constexpr int kPointerLeft = 17;
inline constexpr int kPointerRight = 268;
inline constexpr int kWidth = 300;

constexpr bool InDragArea(int x, int y) {
    return y < kHeight && kDragLeft <= x && x <= kDragRight;
}
} // namespace TitleStrip

// The shape a pointer at (x, y) should show: the move arrow over the title strip, the tool's
// shape over the plot (when the window has one there), else the arrow. An inactive window
// shows the move arrow over its whole strip and never a tool.
SkinCursor PointerShapeAt(int x, int y, PlotTool tool, bool plotShown, bool inactive);
