#include "solver/RunFrame.h"

#include "print/ConstructionFrame.h"

PlotView RunFrameView(const PlotView& from, const IterationOverlay& overlay, double a, double b,
                      const Program* f) {
    if (overlay.Empty() || f == nullptr)
        return from;
    // f sampled once a column, as the plot draws it.
    const PlotFrame frame = ConstructionFrame(overlay, a, b, *f, PlotArea::kColumns);
    return ViewFraming(from, frame.x.min, frame.x.max, frame.y.min, frame.y.max);
}
