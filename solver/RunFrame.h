#pragma once
// The solver's view framed on a run's construction: the start, the iterates and where they
// cross the axis, with a margin, by the rule quentar-cli's plot follows (ConstructionFrame).
// No Qt.

#include "methods/IterationOverlay.h"
#include "tool/PlotView.h"

class Program;

// The view that frames the construction of a run from a and b over f; `from` as it is when
// there is nothing to frame (no rows, or no function).
PlotView RunFrameView(const PlotView& from, const IterationOverlay& overlay, double a, double b,
                      const Program* f);
