// The plot's arithmetic: the value range chosen from the curve, the curve as
// polylines broken where it has no real value or crosses a pole, and the view of a run.
#include "print/PlotGeometry.h"

#include "expr/Derivative.h"
#include "expr/Program.h"
#include "methods/RootFinding.h"
#include "print/ReportTable.h"
#include "tests/print/TypedTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const PlotBox kBox{50, 20, 400, 300};

std::vector<Polyline> Trace(const char* typed, PlotRange x, PlotRange y, int samples = 800) {
    const Program f(*TypedTree(typed));
    return TraceCurve(f, SampleCurve(f, x, samples), x, y, kBox, 4 * samples);
}

PlotRange RangeOf(const char* typed, PlotRange x) {
    const Program f(*TypedTree(typed));
    const CurveSamples samples = SampleCurve(f, x, 800);
    return ChooseValueRange({&samples});
}

bool InsideBox(const PixelPoint& p) {
    return p.x >= kBox.left - 1e-9 && p.x <= kBox.left + kBox.width + 1e-9 &&
           p.y >= kBox.top - 1e-9 && p.y <= kBox.top + kBox.height + 1e-9;
}

} // namespace

TEST(PlotGeometry, ValueRangeFollowsTheCurveAndIgnoresPoles) {
    // x^2-2 on [-10, 10]: from -2 to 98, padded by a twentieth.
    const PlotRange parabola = RangeOf("x^2-2", {-10, 10});
    EXPECT_NEAR(parabola.min, -2 - 5, 1e-6);
    EXPECT_NEAR(parabola.max, 98 + 5, 1e-6);
    // 1/x: the values near the pole lie far beyond the middle of the curve and are left out.
    const PlotRange hyperbola = RangeOf("1/x", {-10, 10});
    EXPECT_GT(hyperbola.max, 0.5);
    EXPECT_LT(hyperbola.max, 5);
    EXPECT_LT(hyperbola.min, -0.5);
    EXPECT_GT(hyperbola.min, -5);
    // A flat curve gets a unit around it; zero near the values is taken in.
    const PlotRange flat = RangeOf("3", {-10, 10});
    EXPECT_DOUBLE_EQ(flat.min, 2);
    EXPECT_DOUBLE_EQ(flat.max, 4);
    EXPECT_LE(RangeOf("x^2+5", {-10, 10}).min, 0);
    // No real value anywhere.
    const PlotRange none = RangeOf("ln(x)", {-10, -1});
    EXPECT_DOUBLE_EQ(none.min, -1);
    EXPECT_DOUBLE_EQ(none.max, 1);
}

TEST(PlotGeometry, PolesBreakTheCurveAndNoLineCrossesThem) {
    struct Case {
        const char* typed;
        PlotRange x;
        PlotRange y;
        std::vector<double> poles;
    };
    const Case cases[] = {
        {"1/x", {-10, 10}, {-3, 3}, {0}},
        {"1/(x-0.0314)", {-10, 10}, {-3, 3}, {0.0314}},
        {"tan x", {-360, 360}, {-12, 12}, {-270, -90, 90, 270}},
    };
    for (const Case& c : cases) {
        const auto lines = Trace(c.typed, c.x, c.y);
        EXPECT_EQ(lines.size() >= c.poles.size() + 1, true) << c.typed;
        for (const Polyline& line : lines) {
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                EXPECT_TRUE(InsideBox(line[i]) && InsideBox(line[i + 1])) << c.typed;
                for (double pole : c.poles) {
                    const double px = kBox.left + (pole - c.x.min) / c.x.Span() * kBox.width;
                    EXPECT_FALSE(line[i].x < px && line[i + 1].x > px)
                        << c.typed << " crosses " << pole;
                }
            }
        }
    }
}

TEST(PlotGeometry, ContinuousCurvesStayWholeAndUndefinedPartsAreLeftOut) {
    // A steep but continuous curve is one polyline, however its samples jump.
    const auto cubic = Trace("x^3", {-10, 10}, {-1000, 1000}, 40);
    EXPECT_EQ(cubic.size(), 1u);
    // A parabola leaving the box through its top edge: clipped there, never outside.
    const auto parabola = Trace("x^2-2", {-10, 10}, {-5, 20});
    ASSERT_EQ(parabola.size(), 1u);
    EXPECT_DOUBLE_EQ(parabola[0].front().y, kBox.top);
    EXPECT_DOUBLE_EQ(parabola[0].back().y, kBox.top);
    for (const PixelPoint& p : parabola[0])
        EXPECT_TRUE(InsideBox(p));
    // Out through the top in the middle and through the bottom at the ends: two pieces.
    EXPECT_EQ(Trace("-(x^2)+30", {-10, 10}, {0, 20}).size(), 2u);
    // ln x: nothing left of the y axis.
    for (const Polyline& line : Trace("ln(x)", {-10, 10}, {-5, 5}))
        for (const PixelPoint& p : line)
            EXPECT_GE(p.x, kBox.left + kBox.width / 2 - 1e-9);
    // Nothing real at all: nothing drawn.
    EXPECT_TRUE(Trace("ln(x)", {-10, -1}, {-1, 1}).empty());
}

TEST(PlotGeometry, ConstructionRangeShowsTheStartAndTheIteratesUntilTheRunRunsAway) {
    const struct {
        const char* f;
        RootMethod method;
        double a;
        double b;
        PlotRange expected;
    } cases[] = {
        // From 1 to 1.5 and back toward 1.414: the first step sets the span, a tenth each side.
        {"x^2-2", RootMethod::NewtonRaphson, 1, 1, {0.95, 1.55}},
        // The first bracket [1, 2] holds every later one.
        {"x^2-2", RootMethod::Bisection, 2, 1, {0.9, 2.1}},
        // g(x) = 2x doubles from 1: 2, 4, 8 and 16 stay within 20 widths of the first step [1, 2],
        // 32 does not, so the view ends at 16 instead of a speck of 2^149.
        {"x", RootMethod::FixedPoint, 1, 1, {-0.5, 17.5}},
        // No rows (f'(0) = 0): a unit around the start.
        {"x^2-4", RootMethod::NewtonRaphson, 0, 0, {-1, 1}},
        // Starts on its root (in degrees): its one row lands where it started, give or take a
        // rounding; a tenth of 30 around it, not a range of width 0.
        {"sen(x)-0.5", RootMethod::NewtonRaphson, 30, 30, {27, 33}},
    };
    for (const auto& c : cases) {
        const ExprTree f = TypedTree(c.f);
        const ExprTree fPrime = Differentiate(*f);
        ReportTable report;
        SolveEquation(c.method, true, f.get(), fPrime.get(), c.a, c.b, "0.000001", report);
        const Program program(*f);
        const IterationOverlay overlay =
            BuildIterationOverlay(c.method, c.a, c.b, report.rows, FunctionOf(&program));
        const PlotRange range = ConstructionRange(overlay, c.a, c.b);
        EXPECT_NEAR(range.min, c.expected.min, 1e-9) << c.f;
        EXPECT_NEAR(range.max, c.expected.max, 1e-9) << c.f;
    }
}

namespace {

// A construction whose rows have marks at these x values.
IterationOverlay MarksAt(const std::vector<std::vector<double>>& rows) {
    IterationOverlay overlay;
    for (const std::vector<double>& xs : rows) {
        for (double x : xs)
            overlay.marks.push_back({{x, 0}, overlay.rowCount});
        ++overlay.rowCount;
    }
    return overlay;
}

} // namespace

TEST(PlotGeometry, ConstructionRangeIsAReadableRangeWhateverTheRunHolds) {
    const double inf = INFINITY;
    const struct {
        const char* name;
        std::vector<std::vector<double>> rows;
        double a, b;
        PlotRange expected;
    } cases[] = {
        {"infinite and undefined iterates are left out",
         {{3}, {inf, -inf}, {NAN}, {2.5}},
         2,
         2,
         {1.9, 3.1}},
        {"equal iterates", {{5}, {5}, {5}}, 5, 5, {4, 6}},
        {"equal far iterates: a tenth of them around", {{1e12}}, 1e12, 1e12, {0.9e12, 1.1e12}},
        {"a start that is not finite is left to the iterates", {{1, 2}}, inf, NAN, {0.9, 2.1}},
        {"nothing finite at all", {{NAN}}, NAN, inf, {-10, 10}},
        {"1e300 apart", {{0}}, -1e300, 1e300, {-1.2e300, 1.2e300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotRange range = ConstructionRange(MarksAt(c.rows), c.a, c.b);
        EXPECT_NEAR(range.min, c.expected.min, 1e-9 * std::max(1.0, std::fabs(c.expected.min)));
        EXPECT_NEAR(range.max, c.expected.max, 1e-9 * std::max(1.0, std::fabs(c.expected.max)));
    }
    // The farthest doubles still give a span that is a number.
    const PlotRange widest = ConstructionRange(MarksAt({}), -1.7e308, 1.7e308);
    EXPECT_TRUE(std::isfinite(widest.Span()));
    EXPECT_LT(widest.min, -1e307);
    EXPECT_GT(widest.max, 1e307);
}
