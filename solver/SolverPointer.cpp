/*
 * Turns presses, moves and releases into small plans for the window, adding the solver's rules to
 * ToolPointer's tracking. A press has to pass PressStopped, which reads the activation flags in
 * SolverFields; one that then lands on the plot with the interval tool sets selectionDrag. Move
 * reads that flag to keep the readout going and hold back hover, and both releases clear it.
 */
#include "solver/SolverPointer.h"

#include "tool/ToolRegions.h"

bool SolverPointer::PressStopped(SolverFields& fields) {
    // Leaves skipClick set while inactive, so the first press after an activation by click is the
    // one that uses it up.
    if (fields.inactive)
        return true;
    if (fields.skipClick) {
        fields.skipClick = false;
        return true;
    }
    return false;
}

bool SolverPointer::Selects(const SolverFields& fields, const PointerContext& context,
                            std::optional<PlotTool> tool) const {
    // An empty tool compares unequal to Mark, so it starts no selection.
    return tool == PlotTool::Mark && context.functionValid && fields.expanded;
}

SolverPointer::LeftPressPlan SolverPointer::LeftPress(SolverFields& fields,
                                                      const PointerContext& context, int x, int y,
                                                      Point screen) {
    StartLeftPress(x, y, screen);
    if (PressStopped(fields))
        return {.stopped = true};
    // Over the plot the press acts with the tool whose shape the pointer shows.
    const PressPlan press = TakeLeftPress(x, y, fields.PlotShown(), ToolShownBy(shape));
    LeftPressPlan plan;
    plan.trackButtons = press.trackButtons;
    if (press.plotTool && Selects(fields, context, press.plotTool)) {
        selectionDrag = true;
        plan.readout = true;
    }
    return plan;
}

SolverPointer::RightPressPlan SolverPointer::RightPress(SolverFields& fields,
                                                        const PointerContext& context, int x, int y,
                                                        Point screen) {
    if (PressStopped(fields))
        return {.stopped = true};
    const PressPlan press = TakeRightPress(x, y, screen, fields.PlotShown(), ToolShownBy(shape));
    RightPressPlan plan;
    if (press.plotTool && Selects(fields, context, press.plotTool)) {
        selectionDrag = true;
        plan.readout = true;
    }
    return plan;
}

SolverPointer::MovePlan SolverPointer::Move(const SolverFields& fields,
                                            const PointerContext& context, PlotView& view, int x,
                                            int y, Point screen, bool leftHeld, bool rightHeld,
                                            bool ctrl) {
    MovePlan::Readout readout = MovePlan::Readout::None;
    if (fields.tool == PlotTool::Mark && context.functionValid && fields.PlotShown()) {
        // A selection drag that leaves the plot keeps its readout; without one, leaving the plot
        // clears it.
        readout = PlotArea::InsideForPress(x, y) || selectionDrag ? MovePlan::Readout::Show
                                                                  : MovePlan::Readout::Clear;
    } else {
        NoteMove(leftHeld || rightHeld);
    }
    MovePlan plan{ToolPointer::Move(view, screen, leftHeld, rightHeld, ctrl), readout};
    plan.hover = plan.hover && !selectionDrag;
    return plan;
}

SkinCursor SolverPointer::ShapeAt(const SolverFields& fields, int x, int y) const {
    return PointerShapeAt(x, y, fields.tool, fields.PlotShown(), fields.inactive);
}

SolverPointer::ReleasePlan SolverPointer::LeftRelease(PlotView& view, int x, int y) {
    // Either button's release ends the selection drag, even one the other button started.
    selectionDrag = false;
    return ToolPointer::LeftRelease(view, x, y);
}

SolverPointer::ReleasePlan SolverPointer::RightRelease(PlotView& view, int x, int y) {
    selectionDrag = false;
    return ToolPointer::RightRelease(view, x, y);
}

SolverPointer::DoubleClick SolverPointer::LeftDoubleClick(SolverFields& fields, int x, int y) {
    // Set before the stop test, so a stopped double click on the title strip leaves titleDrag on.
    titleDrag = TitleStrip::InDragArea(x, y);
    if (PressStopped(fields))
        return DoubleClick::Stop;
    if (titleDrag) {
        // The double click rolls the window instead of dragging it; left on, the flag would have
        // OnPaint draw f as dots once the window is rolled down.
        titleDrag = false;
        return DoubleClick::Roll;
    }
    return DoubleClick::Press;
}
