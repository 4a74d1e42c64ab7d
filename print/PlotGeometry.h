#pragma once
// The arithmetic of a plot drawn for print (its ticks in print/PlotTicks.h): the samples of
// a curve, the value range chosen from them, and the curve as polylines in pixels, broken
// where the function has no real value or jumps across a pole and clipped to the plot's box.
// No Qt: the drawing lives in HandoutPlot.

#include "expr/Program.h"
#include "methods/IterationOverlay.h"

#include <cstddef>
#include <string>
#include <vector>

struct PlotRange {
    double min = -10;
    double max = 10;

    double Span() const { return max - min; }
    bool Contains(double value) const { return min <= value && value <= max; }
};

// The plot's box in pixels; y grows downwards.
struct PlotBox {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

struct PixelPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PixelPoint&) const = default;
};
using Polyline = std::vector<PixelPoint>;

// f at count + 1 points evenly spread over the range, ends included.
struct CurveSamples {
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<bool> real; // a finite real value
};
CurveSamples SampleCurve(const Program& f, PlotRange xRange, int count);

// The value range for curves whose view is not given: it takes the middle of the values (from
// the 10th to the 90th percentile) as a view, keeps the values that lie within one and a half
// of its heights above or below it, as the windows keep what lies within their margins, and
// adds a twentieth on each side. Zero is taken in when it lies within a third of the span, so
// the x axis shows. A flat curve gets one unit around its value (a tenth of it when larger);
// no real value at all gives -1 to 1.
PlotRange ChooseValueRange(const std::vector<const CurveSamples*>& curves);

// The samples as polylines inside the box. A sample without a real value breaks the curve; so
// does a step between two samples across which f jumps by more than a quarter of the range's
// height however finely the step is cut (a pole), found by halving toward the jump. Halving
// costs evaluations: at most refineBudget of them for the whole curve, after which a jump left
// unsettled breaks the curve too.
std::vector<Polyline> TraceCurve(const Program& f, const CurveSamples& samples, PlotRange xRange,
                                 PlotRange yRange, const PlotBox& box, std::size_t refineBudget);

// Value to pixel, for axes, ticks and points.
double PixelX(double x, PlotRange xRange, const PlotBox& box);
double PixelY(double y, PlotRange yRange, const PlotBox& box);

// The x range that shows a run's construction: where it started (a and b as the run read them)
// and its iterates in run order, with a tenth of the span as margin on each side. An iterate
// that would widen the range to more than 20 times the width of the first step is left out
// with all that follow, so a run that runs away still shows its first steps rather than a
// speck. A run without rows, or whose construction has no width (it started on its root),
// shows a unit around its start (a tenth of it when larger); a start that is not finite is left
// to the iterates, and without any finite value the range is the default -10 to 10. The quentar-cli
// plot and the solver's view frame a run by this rule (ConstructionFrame).
PlotRange ConstructionRange(const IterationOverlay& overlay, double a, double b);
