#include "solver/ReadoutSelection.h"

ReadoutSelection ApplyReadout(SolverFields& fields, const PointerReadout& readout, bool selecting,
                              bool leftHeld, bool rightHeld) {
    ReadoutSelection plan;
    fields.pointerXText = readout.xText;
    fields.pointerYText = readout.yText;
    if (!selecting || (!leftHeld && !rightHeld))
        return plan;
    const bool onePoint = SolverFields::UsesOnePoint(fields.method);
    double& limit = leftHeld ? fields.a : fields.b;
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
