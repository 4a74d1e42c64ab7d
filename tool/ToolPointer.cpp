/*
 * Turns presses, moves and releases into plans for the window to carry out, while changing the
 * plot view itself during pans and zooms. A press sets the flag of its drag and the anchor, Move
 * reads both to work out a step, and a release clears the flags. The flags last from one event to
 * the next, so each press, move and release has to reach this object in order.
 */
#include "tool/ToolPointer.h"

#include "platform/WindowDrag.h"
#include "tool/ToolRegions.h"

void ToolPointer::StartLeftPress(int x, int y, Point screen) {
    buttonPress = false;
    // The strip's buttons are no drag area, also for a press the window then ignores.
    titleDrag = TitleStrip::InDragArea(x, y);
    anchor = screen;
}

ToolPointer::PressPlan ToolPointer::TakeLeftPress(int x, int y, bool plotShown,
                                                  std::optional<PlotTool> tool) {
    PressPlan plan;
    // Reads the titleDrag that StartLeftPress set for this same press, so that call has to come
    // first.
    if (!titleDrag) {
        buttonPress = true;
        plan.trackButtons = true;
    }
    if (!plotShown || !PlotArea::InsideForPress(x, y))
        return plan;
    // The press is on the plot, so the buttons no longer hold it and later moves do not report
    // press tracking.
    buttonPress = false;
    plan.plotTool = tool;
    if (tool == PlotTool::Pan) {
        panning = true;
    } else if (tool == PlotTool::Zoom) {
        zoomPressPending = true;
        zoomDrag = true;
        zoomDragged = false;
    }
    return plan;
}

ToolPointer::PressPlan ToolPointer::TakeRightPress(int x, int y, Point screen, bool plotShown,
                                                   std::optional<PlotTool> tool) {
    PressPlan plan;
    anchor = screen;
    if (!plotShown || !PlotArea::InsideForPress(x, y))
        return plan;
    plan.plotTool = tool;
    if (tool == PlotTool::Zoom) {
        zoomPressPending = true;
        zoomDrag = true;
        zoomDragged = false;
    }
    return plan;
}

void ToolPointer::NoteMove(bool buttonHeld) {
    // The first move after a press is used up here, so zoomRecentred survives it and a second
    // click on the same spot zooms again without shifting the view.
    if (zoomPressPending)
        zoomPressPending = false;
    else if (!buttonHeld)
        zoomRecentred = false;
}

ToolPointer::MovePlan ToolPointer::Move(PlotView& view, Point screen, bool leftHeld, bool rightHeld,
                                        bool ctrl) {
    MovePlan plan;
    if (zoomDrag) {
        // Either button drives a zoom drag. Only a step that changed something sets zoomDragged,
        // so a press with no such step can still end as a click.
        if ((leftHeld || rightHeld) && ZoomDragStep(view, anchor.x, anchor.y, screen.x, screen.y)) {
            zoomDragged = true;
            plan.replotDots = true;
        }
    } else if (leftHeld) {
        if (panning) {
            plan.replotDots = PanStep(view, anchor.x, anchor.y, screen.x, screen.y, ctrl);
        } else if (titleDrag) {
            const Point step = DragStep(anchor, screen);
            plan.dx = step.x;
            plan.dy = step.y;
            plan.moveWindow = step != Point{};
        } else if (buttonPress) {
            plan.pressTracking = true;
        }
    }
    plan.hover = !titleDrag && !zoomDrag && !panning;
    return plan;
}

bool ToolPointer::EndZoomPress(PlotView& view, int x, int y, bool zoomIn) {
    const bool wasZoomDrag = zoomDrag;
    // Cleared before the checks, so the drag ends even when the release does not count as a click.
    zoomDrag = false;
    // Only a release that ends a zoom press is a click; a release after a press elsewhere (a
    // title drag onto the plot, say) is not.
    if (!zoomClicks_ || !wasZoomDrag || zoomDragged || shape != SkinCursor::Magnifier ||
        !PlotArea::InsideForPress(x, y))
        return false;
    // Only the first click of a series recentres. The spot clicked has then moved towards the
    // centre while the pointer stayed, so recentring again would shift the view to a different
    // point.
    if (!zoomRecentred) {
        zoomRecentred = true;
        RecentreOn(view, x, y);
    }
    if (zoomIn)
        ZoomIn(view);
    else
        ZoomOut(view);
    return true;
}

ToolPointer::ReleasePlan ToolPointer::LeftRelease(PlotView& view, int x, int y) {
    ReleasePlan plan;
    plan.wasTitleDrag = titleDrag;
    // Read before the flags are cleared below and before EndZoomPress clears zoomDrag.
    plan.refreshAfterDrag = panning || zoomDrag || titleDrag;
    buttonPress = false;
    titleDrag = false;
    panning = false;
    plan.zoomClicked = EndZoomPress(view, x, y, true);
    return plan;
}

ToolPointer::ReleasePlan ToolPointer::RightRelease(PlotView& view, int x, int y) {
    ReleasePlan plan;
    // Title drags and panning belong to the left button, so a right release leaves their flags
    // alone.
    plan.refreshAfterDrag = zoomDrag;
    plan.zoomClicked = EndZoomPress(view, x, y, false);
    return plan;
}
