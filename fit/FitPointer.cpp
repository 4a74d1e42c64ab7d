/*
 * Turns pointer presses and moves over the fitting window into plans for the caller to act on: a
 * press may yield a new data point, a move a readout and a pointer shape. Both start from the
 * shared tool code's decision and adapt it to this window.
 */
#include "fit/FitPointer.h"

#include "tool/ToolRegions.h"

FitPointer::LeftPressPlan FitPointer::LeftPress(const PlotView& view, int x, int y, Point screen,
                                                bool fittingMethod) {
    StartLeftPress(x, y, screen);
    const PressPlan press = TakeLeftPress(x, y, true, tool);
    LeftPressPlan plan;
    plan.trackButtons = press.trackButtons;
    // With a matrix method chosen the point tool's click does nothing.
    if (press.plotTool == PlotTool::Mark && fittingMethod)
        plan.newPoint = PointUnder(view, x, y);
    return plan;
}

PlotPoint PointUnder(const PlotView& view, int x, int y) {
    // Client y grows downwards and the plane's y upwards, so y is subtracted; kTop takes the plot
    // area's offset in the window out again.
    return {view.XOfColumn(view.ColumnOfClientX(x)),
            view.YOfPixels(view.originY + PlotArea::kTop - y)};
}

FitPointer::MovePlan FitPointer::Move(PlotView& view, int x, int y, Point screen, bool leftHeld,
                                      bool rightHeld, bool ctrl) {
    MovePlan plan{ToolPointer::Move(view, screen, leftHeld, rightHeld, ctrl)};
    // A held press on a button keeps its look until the release.
    plan.pressTracking = false;
    plan.hover = !zoomDrag && !leftHeld && !rightHeld;
    if (plan.hover) {
        plan.readout = PlotArea::InsideForPointer(x, y);
        plan.shape = PointerShapeAt(x, y, tool, true, false);
    }
    return plan;
}
