#pragma once
// The view that frames a root-finding run's construction: the x range of ConstructionRange and
// the values f takes there, chosen as quentar-cli's plot chooses them. Both the plot that
// quentar-cli draws and the solver window's view follow it. No Qt.

#include "print/PlotGeometry.h"

#include <vector>

struct PlotFrame {
    PlotRange x;
    PlotRange y;
};

// The range widened to take in the points, with a twentieth of the widened span to spare on
// each side it grew: the cobweb of a fixed point lies along y = x, far from f. Points that are
// not finite are left out.
PlotRange TakeInPoints(PlotRange range, const std::vector<ValuePoint>& points);

// The iterates of the construction (its marks) whose x lies within the range.
std::vector<ValuePoint> MarksWithin(const IterationOverlay& overlay, PlotRange xRange);

// x: ConstructionRange(overlay, a, b); y: ChooseValueRange of f sampled `samples` times over x,
// taking in the construction's iterates within x.
PlotFrame ConstructionFrame(const IterationOverlay& overlay, double a, double b, const Program& f,
                            int samples);
