#pragma once
// The pointer readout over the plot with the interval tool: its two texts, and during a
// selection drag the limit that the held button sets (a with the left, b with the right).
// No Qt.

#include "solver/SolverFields.h"
#include "tool/PlotView.h"

struct ReadoutSelection {
    bool repaintWindow = false; // a one-point method moved both limits while a band was shown
    bool invertStrip = false;   // the band grows or shrinks by the strip between two limits
    double stripFrom = 0;
    double stripTo = 0;
};

// Fills the pointer texts from the readout; with `selecting`, also the limit of the held
// button (both limits for Newton-Raphson and fixed point).
ReadoutSelection ApplyReadout(SolverFields& fields, const PointerReadout& readout, bool selecting,
                              bool leftHeld, bool rightHeld);
// The pointer left the plot: the readout shows nothing.
void ClearReadout(SolverFields& fields);
// f changed: a readout shows the new f at the x it showed, and goes when there is no f (null).
void ReadoutFollowsFunction(SolverFields& fields, const PlotView& view, const Program* f);
