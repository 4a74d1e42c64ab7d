/*
 * Builds the view in a fixed order: the x range first, then f sampled over it, then the y range
 * chosen from those samples and widened by the marks that fall inside x.
 */
#include "print/ConstructionFrame.h"

#include <algorithm>
#include <cmath>

PlotRange TakeInPoints(PlotRange range, const std::vector<ValuePoint>& points) {
    PlotRange covered = range;
    for (const ValuePoint& point : points) {
        if (!std::isfinite(point.y))
            continue;
        covered.min = std::min(covered.min, point.y);
        covered.max = std::max(covered.max, point.y);
    }
    // Taken once, before either side moves, so both sides get the same margin: 0..10 with a point
    // at 30 becomes 0..30, spare 1.5, and ends as 0..31.5.
    const double spare = covered.Span() / 20;
    if (covered.min < range.min)
        covered.min -= spare;
    if (covered.max > range.max)
        covered.max += spare;
    return covered;
}

std::vector<ValuePoint> MarksWithin(const IterationOverlay& overlay, PlotRange xRange) {
    std::vector<ValuePoint> points;
    for (const OverlayMark& mark : overlay.marks)
        if (IsFinite(mark.at) && xRange.Contains(mark.at.x))
            points.push_back(mark.at);
    return points;
}

PlotFrame ConstructionFrame(const IterationOverlay& overlay, double a, double b, const Program& f,
                            int samples) {
    PlotFrame frame;
    frame.x = ConstructionRange(overlay, a, b);
    // A sample count of zero or less is raised to 1.
    const CurveSamples values = SampleCurve(f, frame.x, std::max(samples, 1));
    frame.y = TakeInPoints(ChooseValueRange({&values}), MarksWithin(overlay, frame.x));
    return frame;
}
