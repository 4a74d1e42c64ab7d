#include "solver/SolverPointer.h"

#include "tool/ToolRegions.h"

namespace {

bool OnStripButtons(int x) {
    return x > TitleStrip::kDragRight || x < TitleStrip::kDragLeft;
}

} // namespace

SolverPointer::LeftPressPlan SolverPointer::LeftPress(SolverFields& fields,
                                                      const PointerContext& context, int x, int y,
                                                      ScreenPoint screen) {
    LeftPressPlan plan;
    buttonPress = false;
    titleDrag = y < TitleStrip::kHeight;
    anchor = screen;
    // The strip's buttons are no drag area, also for the press that activates the window.
    if (titleDrag && OnStripButtons(x))
        titleDrag = false;
    if (fields.inactive)
        return {.stopped = true};
    if (fields.skipClick) {
        fields.skipClick = false;
        return {.stopped = true};
    }
    if (!titleDrag) {
        buttonPress = true;
        plan.trackButtons = true;
    }
    if (PlotArea::InsideForPress(x, y) && fields.PlotShown()) {
        buttonPress = false;
        switch (cursorKind) {
        case kPanTool:
            panning = true;
            break;
        case kZoomTool:
            zoomPressPending = true;
            zoomDrag = true;
            zoomDragged = false;
            break;
        case kIntervalTool:
            if (context.functionValid && fields.expanded) {
                selectionDrag = true;
                plan.readout = true;
            }
            break;
        default:
            break;
        }
    }
    return plan;
}

SolverPointer::RightPressPlan SolverPointer::RightPress(SolverFields& fields,
                                                        const PointerContext& context, int x, int y,
                                                        ScreenPoint screen) {
    RightPressPlan plan;
    if (fields.inactive)
        return {.stopped = true};
    if (fields.skipClick) {
        fields.skipClick = false;
        return {.stopped = true};
    }
    anchor = screen;
    if (!PlotArea::InsideForPress(x, y) || !fields.PlotShown())
        return plan;
    if (cursorKind == kZoomTool) {
        zoomPressPending = true;
        zoomDrag = true;
        zoomDragged = false;
    } else if (cursorKind == kIntervalTool && context.functionValid && fields.expanded) {
        selectionDrag = true;
        plan.readout = true;
    }
    return plan;
}

SolverPointer::MovePlan SolverPointer::Move(const SolverFields& fields,
                                            const PointerContext& context, PlotView& view, int x,
                                            int y, ScreenPoint screen, bool leftHeld,
                                            bool rightHeld, bool ctrl) {
    MovePlan plan;
    if (fields.tool == kIntervalTool && context.functionValid && fields.PlotShown()) {
        plan.readout = PlotArea::InsideForPress(x, y) || selectionDrag ? MovePlan::Readout::Show
                                                                       : MovePlan::Readout::Clear;
    } else if (zoomPressPending) {
        zoomPressPending = false;
    } else if (!leftHeld && !rightHeld) {
        zoomRecentred = false;
    }

    if (zoomDrag) {
        if ((leftHeld || rightHeld) && ZoomDragStep(view, anchor.x, anchor.y, screen.x, screen.y)) {
            zoomDragged = true;
            plan.replotDots = true;
        }
    } else if (leftHeld) {
        if (panning) {
            plan.replotDots = PanStep(view, anchor.x, anchor.y, screen.x, screen.y, ctrl);
        } else if (titleDrag) {
            plan.dx = screen.x - anchor.x;
            plan.dy = screen.y - anchor.y;
            plan.moveWindow = plan.dx != 0 || plan.dy != 0;
            anchor = screen;
        } else if (buttonPress) {
            plan.pressTracking = true;
        }
    }

    if (!titleDrag && !zoomDrag && !panning && !selectionDrag)
        plan.hover = true;
    return plan;
}

int SolverPointer::KindAt(const SolverFields& fields, int x, int y) const {
    return PointerKindAt(x, y, fields.tool, fields.PlotShown(), fields.inactive);
}

bool SolverPointer::ZoomClickAt(int x, int y) const {
    return PlotArea::InsideForPress(x, y) && cursorKind == kZoomTool && !zoomDragged;
}

SolverPointer::LeftReleasePlan SolverPointer::LeftRelease(PlotView& view, int x, int y) {
    LeftReleasePlan plan;
    selectionDrag = false;
    plan.wasTitleDrag = titleDrag;
    buttonPress = false;
    plan.refreshAfterDrag = panning || zoomDrag || titleDrag;
    const bool wasZoomDrag = zoomDrag;
    titleDrag = false;
    panning = false;
    zoomDrag = false;
    // Only a release that ends a zoom press is a click; a release after a press elsewhere
    // (a title drag onto the plot, say) is not.
    if (wasZoomDrag && ZoomClickAt(x, y)) {
        if (!zoomRecentred) {
            zoomRecentred = true;
            RecentreOn(view, x, y);
        }
        ZoomIn(view);
        plan.zoomClicked = true;
    }
    return plan;
}

SolverPointer::RightReleasePlan SolverPointer::RightRelease(PlotView& view, int x, int y) {
    RightReleasePlan plan;
    selectionDrag = false;
    plan.refreshAfterDrag = zoomDrag;
    const bool wasZoomDrag = zoomDrag;
    zoomDrag = false;
    if (wasZoomDrag && ZoomClickAt(x, y)) {
        if (!zoomRecentred) {
            zoomRecentred = true;
            RecentreOn(view, x, y);
        }
        ZoomOut(view);
        plan.zoomClicked = true;
    }
    return plan;
}

SolverPointer::DoubleClick SolverPointer::LeftDoubleClick(SolverFields& fields, int x, int y) {
    titleDrag = y < TitleStrip::kHeight && !OnStripButtons(x);
    if (fields.inactive)
        return DoubleClick::Stop;
    if (fields.skipClick) {
        fields.skipClick = false;
        return DoubleClick::Stop;
    }
    if (titleDrag) {
        titleDrag = false;
        return DoubleClick::Roll;
    }
    return DoubleClick::Press;
}
