// The frame of a run's construction that quentar-cli's plot and the solver's view share.
#include "print/ConstructionFrame.h"

#include "expr/Program.h"
#include "methods/RootFinding.h"
#include "print/ReportTable.h"
#include "tests/print/TypedTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs a method on a typed function and keeps the resulting construction: the report's rows become
// the overlay, and the overlay sets the frame, so the steps in the constructor cannot be swapped.
struct FramedRun {
    FramedRun(const char* text, RootMethod method, double a, double b)
        : f(TypedTree(text)), program(*f) {
        const ExprTree fPrime = NewtonDerivative(*f);
        ReportTable report;
        SolveEquation(method, true, f.get(), fPrime.get(), a, b, "0.000001", report);
        overlay = BuildIterationOverlay(method, a, b, report.rows, FunctionOf(&program));
        frame = ConstructionFrame(overlay, a, b, program, 250);
    }
    // Members are initialised in the order declared, and `program` is built from `*f`, so `f` must
    // stay above it.
    ExprTree f;
    Program program;
    IterationOverlay overlay;
    PlotFrame frame;
};

TEST(ConstructionFrame, HoldsEveryIterateAndTheAxisWithAMargin) {
    const struct {
        const char* f;
        RootMethod method;
        double a, b;
        double widestY; // f's values over the x range, with their margins, span less
    } cases[] = {
        {"x^2-2", RootMethod::NewtonRaphson, 1, 1, 2.5},
        {"x^3-2x-5", RootMethod::Secant, 1, 3, 35},
        {"x^2-2", RootMethod::Bisection, 0, 2, 6},
        // The cobweb along y = x, from 0 up to 2, lies above f's values.
        {"(2-x)/2", RootMethod::FixedPoint, 0, 0, 3},
    };
    // The frame is bounded from both sides: it must take in the marks with room to spare, yet its
    // height must stay under `widestY`, so an oversized frame fails too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        const FramedRun run(c.f, c.method, c.a, c.b);
        // Without marks the loop below would check nothing and pass.
        ASSERT_FALSE(run.overlay.Empty());
        EXPECT_EQ(run.frame.x.min, ConstructionRange(run.overlay, c.a, c.b).min);
        EXPECT_EQ(run.frame.x.max, ConstructionRange(run.overlay, c.a, c.b).max);
        EXPECT_TRUE(run.frame.y.Contains(0)) << "the iterates on the axis";
        for (const OverlayMark& mark : run.overlay.marks) {
            EXPECT_TRUE(run.frame.x.Contains(mark.at.x)) << mark.at.x;
            // Strict comparisons, so a mark lying exactly on the edge counts as a missing margin.
            EXPECT_LT(run.frame.y.min, mark.at.y);
            EXPECT_GT(run.frame.y.max, mark.at.y);
        }
        EXPECT_LT(run.frame.y.Span(), c.widestY);
    }
}

TEST(ConstructionFrame, PointsWidenTheRangeWithSomeToSpare) {
    const PlotRange range{0, 1};
    // The point at 3 stretches the range to 0..3, and a twentieth of that span is added on the
    // side that grew, giving 3.15. The lower end stays at 0, and the NaN and infinite points are
    // skipped.
    const PlotRange wider = TakeInPoints(range, {{0.5, 3}, {0.5, NAN}, {0.5, INFINITY}});
    EXPECT_EQ(wider.min, 0);
    EXPECT_DOUBLE_EQ(wider.max, 3 + 3.0 / 20);
    // A point already inside adds no margin, so the range comes back unchanged.
    const PlotRange same = TakeInPoints(range, {{0.5, 0.5}});
    EXPECT_EQ(same.min, 0);
    EXPECT_EQ(same.max, 1);
}

} // namespace
