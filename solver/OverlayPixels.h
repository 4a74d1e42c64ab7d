#pragma once
// The iteration overlay laid out in the plot's client pixels for one view and one chosen row:
// the steps up to that row, the chosen one apart from the earlier ones, every line cut to the
// inside of the plot's frame. No Qt.

#include "methods/IterationOverlay.h"
#include "tool/PlotView.h"

#include <vector>

enum class OverlayInk {
    Line,         // construction lines of earlier steps, y = x and g
    ChosenLine,   // construction lines of the chosen step
    Iterate,      // iterates of earlier steps
    ChosenIterate // iterates of the chosen step
};

// From (x0, y0) to (x1, y1), both ends drawn, inside the frame.
struct PixelLine {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    OverlayInk ink = OverlayInk::Line;
};

// The inside of the plot's frame, in client pixels, edges included.
namespace OverlayArea {
inline constexpr int kLeft = PlotArea::kLeft + 1;
inline constexpr int kRight = PlotArea::kRight - 1;
inline constexpr int kTop = PlotArea::kTop + 1;
inline constexpr int kBottom = PlotArea::kBottom - 1;
// Brackets stack downwards from the x axis, the first nearest it, this many pixels apart
// while they fit.
inline constexpr int kBracketSpacing = 3;
} // namespace OverlayArea

// The plot values the inside of the frame shows.
ValueRect VisibleValues(const PlotView& view);

// The steps of rows 0 to chosenRow (clamped to the run's rows). For a fixed-point run, f gives
// g(x) = x + f(x) along the view. Lines come before iterates, so iterates are drawn on top.
std::vector<PixelLine> LayOutOverlay(const IterationOverlay& overlay, const PlotView& view,
                                     int chosenRow, const FunctionOfX& f);
