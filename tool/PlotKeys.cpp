/*
 * Turns a key stroke into a plan, then carries out the plans that pan or zoom. The first step
 * decides without touching the view; the second changes it through the view functions and reports
 * whether it did.
 */
#include "tool/PlotKeys.h"

PlotKeyPlan PlotKeyPlanOf(const PlotKeyStroke& stroke) {
    if (stroke.alt || stroke.mouseBusy)
        return {};
    const int step = stroke.ctrl ? 1 : PlotView::kPanStep;
    switch (stroke.key) {
    case PlotKey::Left:
        return {PlotKeyAction::Pan, -step, 0, stroke.ctrl};
    case PlotKey::Right:
        return {PlotKeyAction::Pan, step, 0, stroke.ctrl};
    case PlotKey::Up:
        return {PlotKeyAction::Pan, 0, -step, stroke.ctrl};
    case PlotKey::Down:
        return {PlotKeyAction::Pan, 0, step, stroke.ctrl};
    case PlotKey::ZoomIn:
        return {PlotKeyAction::ZoomIn};
    case PlotKey::ZoomOut:
        return {PlotKeyAction::ZoomOut};
    case PlotKey::Reset:
        return {PlotKeyAction::Reset};
    case PlotKey::Space:
        // One press, one act: a held Space puts no row of points.
        return stroke.repeat ? PlotKeyPlan{} : PlotKeyPlan{PlotKeyAction::ActAtCentre};
    case PlotKey::Other:
        break;
    }
    return {};
}

bool ApplyPlotKeyPlan(PlotView& view, const PlotKeyPlan& plan) {
    switch (plan.action) {
    case PlotKeyAction::Pan: {
        // The view moves right as the picture is dragged left.
        int anchorX = 0;
        int anchorY = 0;
        // From an anchor of 0 the negated distance is the whole drag: Right plans dx 10, so
        // originX falls by 10. One-pixel plans need fine set, since without it PanStep ignores
        // moves under kPanStep.
        return PanStep(view, anchorX, anchorY, -plan.dx, -plan.dy, plan.fine);
    }
    case PlotKeyAction::ZoomIn:
    case PlotKeyAction::ZoomOut: {
        const PlotView before = view;
        RecentreOn(view, PlotArea::kCentreX, PlotArea::kCentreY);
        // Both scales skip 0 and -1: zooming in takes -2 to 1, zooming out takes 1 to -2.
        if (plan.action == PlotKeyAction::ZoomIn)
            ZoomIn(view);
        else
            ZoomOut(view);
        return view.originX != before.originX || view.originY != before.originY ||
               view.scaleX != before.scaleX || view.scaleY != before.scaleY;
    }
    default:
        return false;
    }
}
