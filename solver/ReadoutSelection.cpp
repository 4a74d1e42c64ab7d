/*
 * Keeps the pointer readout in the solver's fields and turns a selection drag into new limits. The
 * fields are changed here, but nothing is painted: the repaint or strip inversion that a drag
 * needs comes back as a plan for the caller.
 */
#include "solver/ReadoutSelection.h"

ReadoutSelection ApplyReadout(SolverFields& fields, const PointerReadout& readout, bool selecting,
                              bool leftHeld, bool rightHeld) {
    ReadoutSelection plan;
    fields.pointerXText = readout.xText;
    fields.pointerYText = readout.yText;
    fields.pointerX = readout.x;
    if (!selecting || (!leftHeld && !rightHeld))
        return plan;
    const bool onePoint = SolverFields::UsesOnePoint(fields.method);
    double& limit = leftHeld ? fields.a : fields.b;
    // `limit` is a reference, so the old value must be saved before it is overwritten. Dragging b
    // from 2 to 2.5 with the right button gives a strip from 2 to 2.5.
    const double old = limit;
    (leftHeld ? fields.firstLimitText : fields.secondLimitText) = readout.xText;
    limit = readout.x;
    if (onePoint) {
        (leftHeld ? fields.secondLimitText : fields.firstLimitText) = readout.xText;
        (leftHeld ? fields.b : fields.a) = readout.x;
        plan.repaintWindow = fields.bandShown;
        fields.bandShown = false;
    } else {
        plan.invertStrip = true;
        plan.stripFrom = old;
        plan.stripTo = readout.x;
    }
    return plan;
}

void ClearReadout(SolverFields& fields) {
    fields.pointerXText.clear();
    fields.pointerYText.clear();
    fields.pointerX.reset();
}

void ReadoutFollowsFunction(SolverFields& fields, const PlotView& view, const Program* f) {
    if (!fields.pointerX)
        return;
    if (!f) {
        ClearReadout(fields);
        return;
    }
    const PointerReadout readout = ReadoutAtX(view, *f, *fields.pointerX);
    fields.pointerXText = readout.xText;
    fields.pointerYText = readout.yText;
}
