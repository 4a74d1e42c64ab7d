#pragma once
// The curve-fitting window's pointer and button state: the tool windows' shared drags, without
// zoom clicks, and the point tool, whose click over the plot gives a new data point while a
// fitting method is chosen. Moves with a button held do nothing but drag. No Qt.

#include "tool/PlotView.h"
#include "tool/ToolPointer.h"

#include <optional>

// The point of the plane under a client pixel of the plot, where a click with the point tool
// puts a data point.
PlotPoint PointUnder(const PlotView& view, int x, int y);

class FitPointer : public ToolPointer {
  public:
    FitPointer() : ToolPointer(false) {}

    PlotTool tool = PlotTool::Mark; // Mark: the point tool

    struct LeftPressPlan {
        bool trackButtons = false;         // press tracking of the buttons
        std::optional<PlotPoint> newPoint; // the point tool's click on the plot
    };
    LeftPressPlan LeftPress(const PlotView& view, int x, int y, Point screen, bool fittingMethod);

    struct MovePlan : ToolPointer::MovePlan {
        bool readout = false; // the hover lies over the plot: x and f(x) under the pointer
        SkinCursor shape = SkinCursor::None; // with hover: the shape to show
    };
    MovePlan Move(PlotView& view, int x, int y, Point screen, bool leftHeld, bool rightHeld,
                  bool ctrl);
};
