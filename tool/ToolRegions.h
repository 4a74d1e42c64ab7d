#pragma once
// Regions of the tool windows' title strip and the pointer shape each region shows. No Qt.

#include "layout/ToolFrameLayout.h"
#include "tool/PlotTool.h"

// The strip's numbers from the frame's table; Left and Right are the first and last column.
namespace TitleStrip {
inline constexpr int kHeight = ToolFrame::kTitleStrip.Height(); // y < 16 is the strip
// A press between these columns drags the window; outside them lie the strip's buttons.
inline constexpr int kDragLeft = ToolFrame::kTitleDragArea.left;
inline constexpr int kDragRight = ToolFrame::kTitleDragArea.right - 1;
// The drag pointer is shown over a slightly narrower band.
inline constexpr int kPointerLeft = ToolFrame::kTitleDragPointerBand.left;
inline constexpr int kPointerRight = ToolFrame::kTitleDragPointerBand.right - 1;
inline constexpr int kWidth = ToolFrame::kTitleStrip.Width();

constexpr bool InDragArea(int x, int y) {
    return y < kHeight && kDragLeft <= x && x <= kDragRight;
}
} // namespace TitleStrip

// The shape a pointer at (x, y) should show: the move arrow over the title strip, the tool's
// shape over the plot (when the window has one there), else the arrow. An inactive window
// shows the move arrow over its whole strip and never a tool.
SkinCursor PointerShapeAt(int x, int y, PlotTool tool, bool plotShown, bool inactive);
