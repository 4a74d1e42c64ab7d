#pragma once
// The picture of a root-finding run drawn over f, built from the rows of its report: Newton's
// tangents, the secant's chords, the brackets of bisection and false position, the fixed-point
// cobweb. Everything is in plot values and tagged with the report row it belongs to, so that
// the plot can draw the steps up to a chosen row. No Qt.

#include "methods/ReportSink.h"
#include "methods/RootMethod.h"
#include "methods/SegmentClip.h"

#include <functional>
#include <vector>

class Program;

// f at x; a value that is not finite where f cannot be evaluated.
using FunctionOfX = std::function<double(double)>;

// The compiled function as a FunctionOfX: not a number where its evaluation fails, and
// everywhere when there is no program.
FunctionOfX FunctionOf(const Program* f);

// A construction line (tangent, chord, cobweb leg, the vertical up to the curve).
struct OverlayLine {
    ValueSegment segment;
    int row = 0;
};

// An iterate: a point of the run on the curve, on the axis or on the cobweb.
struct OverlayMark {
    ValuePoint at;
    int row = 0;
};

// A bracket [lower, upper], drawn as a bar under the x axis.
struct OverlayBracket {
    double lower = 0;
    double upper = 0;
    int row = 0;
};

struct IterationOverlay {
    // In the order they were built; rows count from 0, the first row of the report. What the
    // run started from (x0 on the curve, the first bracket) belongs to row 0.
    std::vector<OverlayLine> lines;
    std::vector<OverlayMark> marks;
    std::vector<OverlayBracket> brackets;
    // Fixed point: the line y = x and g(x) = x + f(x) are part of the picture.
    bool fixedPoint = false;
    int rowCount = 0;

    bool Empty() const { return rowCount == 0; }
};

// The construction of a run of `method` from the limits a and b as the run read them, with the
// rows it reported (their values as computed). f is evaluated where a row does not carry the
// value: f(x_i) for Newton and the secant, f at a bracket's ends for false position. Values
// that are not finite draw nothing.
IterationOverlay BuildIterationOverlay(RootMethod method, double a, double b,
                                       const std::vector<ReportRow>& rows, const FunctionOfX& f);
