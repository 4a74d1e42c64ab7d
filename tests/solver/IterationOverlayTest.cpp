// The picture of a run over the plot: each method's construction from a real run's rows, the
// cut of segments to the view, and the steps laid out up to a chosen row.
#include "methods/IterationOverlay.h"
#include "methods/RootFinding.h"
#include "methods/SegmentClip.h"
#include "solver/OverlayPixels.h"
#include "solver/SolverFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kHuge = std::numeric_limits<double>::max();
const double kFar = std::ldexp(1.0, 1023);

class RowSink : public ReportSink {
  public:
    void ClearLines() override { rows.clear(); }
    void SetTabStops(const std::vector<int>&) override {}
    void AddLine(const std::string&) override {}
    void SetRootText(const std::string&) override {}
    void AddRow(const ReportRow& row) override { rows.push_back(row); }
    std::vector<ReportRow> rows;
};

// A run as the solver window makes it, and its picture.
struct SolvedRun {
    SolvedRun(const std::string& text, RootMethod method, double a, double b,
              const std::string& tolerance = "0.000001") {
        function.Update(text);
        SolveEquation(method, function.Valid(), function.FProgram(), function.NewtonProgram(), a, b,
                      tolerance, sink);
        overlay = BuildIterationOverlay(method, a, b, sink.rows, F());
    }
    FunctionOfX F() const { return FunctionOf(function.FProgram()); }
    SolverFunction function;
    RowSink sink;
    IterationOverlay overlay;
};

std::vector<ValueSegment> LinesOfRow(const IterationOverlay& overlay, int row) {
    std::vector<ValueSegment> lines;
    for (const OverlayLine& line : overlay.lines)
        if (line.row == row)
            lines.push_back(line.segment);
    return lines;
}

ReportRow RowWith(std::vector<double> values) {
    ReportRow row;
    row.values = std::move(values);
    return row;
}

// --- each method's construction

TEST(IterationOverlay, NewtonTangentMeetsTheAxisAtTheNextIterateThenRisesToTheCurve) {
    const SolvedRun run("x^2-2", RootMethod::NewtonRaphson, 1, 1);
    ASSERT_GE(run.overlay.rowCount, 3);
    // The tangent at 1 (f = -1) meets the axis at 1.5, where f is 0.25.
    EXPECT_EQ(LinesOfRow(run.overlay, 0),
              (std::vector<ValueSegment>{{{1, -1}, {1.5, 0}}, {{1.5, 0}, {1.5, 0.25}}}));
    // Each step starts where the one before reached the curve.
    const std::vector<ValueSegment> second = LinesOfRow(run.overlay, 1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].from, (ValuePoint{1.5, 0.25}));
    EXPECT_DOUBLE_EQ(second[0].to.x, 1.5 - 0.25 / 3);
    EXPECT_EQ(second[0].to.y, 0);
    EXPECT_FALSE(run.overlay.fixedPoint);
    EXPECT_TRUE(run.overlay.brackets.empty());
}

TEST(IterationOverlay, SecantChordRunsThroughBothPointsAndTheNextIterate) {
    const SolvedRun run("x^2-2", RootMethod::Secant, 1, 2);
    // Through (2, 2) and (1, -1), crossing the axis at 4/3, between them.
    const std::vector<ValueSegment> first = LinesOfRow(run.overlay, 0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (ValueSegment{{1, -1}, {2, 2}}));
    // The next chord goes through (1, -1) and (4/3, f(4/3)) and out to the axis beyond them.
    const std::vector<ValueSegment> second = LinesOfRow(run.overlay, 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].from, (ValuePoint{1, -1}));
    EXPECT_EQ(second[0].to.y, 0);
    EXPECT_GT(second[0].to.x, 4.0 / 3);
}

TEST(IterationOverlay, BisectionBracketsHalveAndFalsePositionAddsItsChord) {
    const SolvedRun bisection("x^2-2", RootMethod::Bisection, 2, 1);
    ASSERT_GE(bisection.overlay.brackets.size(), 3u);
    const std::vector<std::pair<double, double>> expected{{1, 2}, {1, 1.5}, {1.25, 1.5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bisection.overlay.brackets[i].lower, expected[i].first) << i;
        EXPECT_EQ(bisection.overlay.brackets[i].upper, expected[i].second) << i;
    }
    // The first bracket and the first estimate belong to the first row.
    EXPECT_EQ(bisection.overlay.brackets[0].row, 0);
    EXPECT_EQ(bisection.overlay.marks[0].at, (ValuePoint{1.5, 0}));
    EXPECT_EQ(bisection.overlay.marks[1].at, (ValuePoint{1.25, 0}));
    EXPECT_TRUE(bisection.overlay.lines.empty());

    const SolvedRun falsePosition("x^2-2", RootMethod::FalsePosition, 1, 2);
    // The chord of [1, 2] from (1, -1) to (2, 2) gives 4/3, the first estimate.
    ASSERT_FALSE(falsePosition.overlay.lines.empty());
    EXPECT_EQ(falsePosition.overlay.lines[0].segment, (ValueSegment{{1, -1}, {2, 2}}));
    EXPECT_DOUBLE_EQ(falsePosition.overlay.marks[0].at.x, 4.0 / 3);
    EXPECT_EQ(falsePosition.overlay.brackets.size(), falsePosition.sink.rows.size() + 1);
}

TEST(IterationOverlay, FixedPointCobwebTurnsAtGAndAtTheLine) {
    // g(x) = x + f(x) = 0.5 x + 0.5 from 0: 0.5, 0.75, ...
    const SolvedRun run("0.5-0.5*x", RootMethod::FixedPoint, 0, 0);
    EXPECT_TRUE(run.overlay.fixedPoint);
    EXPECT_EQ(LinesOfRow(run.overlay, 0),
              (std::vector<ValueSegment>{{{0, 0}, {0, 0.5}}, {{0, 0.5}, {0.5, 0.5}}}));
    EXPECT_EQ(LinesOfRow(run.overlay, 1),
              (std::vector<ValueSegment>{{{0.5, 0.5}, {0.5, 0.75}}, {{0.5, 0.75}, {0.75, 0.75}}}));
}

TEST(IterationOverlay, ValuesThatAreNotFiniteDrawNothingAndNoRowsNoPicture) {
    const FunctionOfX f = [](double x) { return x * x - 2; };
    const std::vector<ReportRow> rows{RowWith({1.5, 33}), RowWith({NAN, 0}),
                                      RowWith({INFINITY, 0})};
    const IterationOverlay newton = BuildIterationOverlay(RootMethod::NewtonRaphson, 1, 1, rows, f);
    EXPECT_EQ(newton.rowCount, 3);
    for (const OverlayLine& line : newton.lines) {
        EXPECT_TRUE(IsFinite(line.segment.from) && IsFinite(line.segment.to));
        EXPECT_EQ(line.row, 0);
    }
    for (const OverlayMark& mark : newton.marks)
        EXPECT_TRUE(IsFinite(mark.at));

    EXPECT_TRUE(BuildIterationOverlay(RootMethod::Bisection, 1, 2, {}, f).Empty());
    EXPECT_TRUE(LayOutOverlay(IterationOverlay{}, PlotView{}, 0, f).empty());
}

// --- cutting segments to the view

TEST(SegmentClip, KeepsThePartInsideInTheSegmentsDirection) {
    const ValueRect box{-1, 1, -1, 1};
    struct Case {
        const char* name;
        ValueSegment in;
        std::optional<ValueSegment> out;
    };
    const Case cases[] = {
        {"inside", {{-0.5, 0}, {0.5, 0.5}}, ValueSegment{{-0.5, 0}, {0.5, 0.5}}},
        {"a point inside", {{0, 0}, {0, 0}}, ValueSegment{{0, 0}, {0, 0}}},
        {"enters from the left", {{-3, 0}, {0.5, 0}}, ValueSegment{{-1, 0}, {0.5, 0}}},
        {"leaves at the top", {{0, 0}, {0, 5}}, ValueSegment{{0, 0}, {0, 1}}},
        {"corner to corner", {{2, 2}, {-2, -2}}, ValueSegment{{1, 1}, {-1, -1}}},
        {"on the edge", {{-2, 1}, {2, 1}}, ValueSegment{{-1, 1}, {1, 1}}},
        {"passes beside", {{-2, 0}, {0, 2.5}}, std::nullopt},
        {"parallel outside", {{-2, 2}, {2, 2}}, std::nullopt},
        {"stops short", {{-5, 0}, {-2, 0}}, std::nullopt},
        {"out to 2^1023", {{0, 0}, {kFar, kFar}}, ValueSegment{{0, 0}, {1, 1}}},
        {"not a number", {{0, 0}, {NAN, 0}}, std::nullopt},
        {"infinite", {{0, 0}, {INFINITY, 0}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipSegment(c.in, box), c.out) << c.name;

    // Ends farther apart than a double holds give no infinity or NaN: what is kept lies in the
    // box (the doubles near the ends cannot place the line more finely than that).
    const std::optional<ValueSegment> across = ClipSegment({{-kHuge, -kHuge}, {kHuge, kHuge}}, box);
    ASSERT_TRUE(across.has_value());
    for (ValuePoint p : {across->from, across->to}) {
        EXPECT_TRUE(IsFinite(p));
        EXPECT_LE(std::abs(p.x), 1);
        EXPECT_LE(std::abs(p.y), 1);
    }
}

// --- laid out in pixels

bool Inside(const PixelLine& line) {
    auto in = [](int x, int y) {
        return OverlayArea::kLeft <= x && x <= OverlayArea::kRight && OverlayArea::kTop <= y &&
               y <= OverlayArea::kBottom;
    };
    return in(line.x0, line.y0) && in(line.x1, line.y1);
}

int CountInk(const std::vector<PixelLine>& lines, OverlayInk ink) {
    int n = 0;
    for (const PixelLine& line : lines)
        n += line.ink == ink;
    return n;
}

TEST(OverlayPixels, NewtonsFirstTangentLandsOnThePixelsOfItsValues) {
    const SolvedRun run("x^2-2", RootMethod::NewtonRaphson, 1, 1);
    // Default view: x = 0 at column 465, value 0 at row 115, 3 pixels per unit.
    const std::vector<PixelLine> lines = LayOutOverlay(run.overlay, PlotView{}, 0, run.F());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x0, 468);
    EXPECT_EQ(lines[0].y0, 118);
    EXPECT_EQ(lines[0].x1, 470); // 469.5 rounded
    EXPECT_EQ(lines[0].y1, 115);
    EXPECT_EQ(lines[0].ink, OverlayInk::ChosenLine);
}

TEST(OverlayPixels, StepsUpToTheChosenRowTheChosenOneApart) {
    const SolvedRun run("x^2-2", RootMethod::NewtonRaphson, 1, 1);
    PlotView near;
    near.scaleX = near.scaleY = 40;
    const std::vector<PixelLine> first = LayOutOverlay(run.overlay, near, 0, run.F());
    const std::vector<PixelLine> last =
        LayOutOverlay(run.overlay, near, run.overlay.rowCount - 1, run.F());
    EXPECT_LT(first.size(), last.size());
    EXPECT_EQ(CountInk(first, OverlayInk::Line), 0);
    EXPECT_EQ(CountInk(first, OverlayInk::Iterate), 0);
    EXPECT_GT(CountInk(last, OverlayInk::Line), 0);
    EXPECT_EQ(CountInk(last, OverlayInk::ChosenLine), 2);
    // A row past the run's end is its last row.
    EXPECT_EQ(LayOutOverlay(run.overlay, near, 1000, run.F()).size(), last.size());
}

// The rows and inks of the bracket bars: horizontal lines under the axis at row 115.
std::vector<std::pair<int, OverlayInk>> Bars(const std::vector<PixelLine>& lines) {
    std::vector<std::pair<int, OverlayInk>> bars;
    for (const PixelLine& line : lines)
        if (line.y0 == line.y1 && line.y0 > 115)
            bars.emplace_back(line.y0, line.ink);
    return bars;
}

TEST(OverlayPixels, BracketsStackDownwardsFromTheAxisTheChosenOneBright) {
    const SolvedRun run("x^2-2", RootMethod::Bisection, 1, 2);
    // [1, 2] nearest the axis, then [1, 1.5], then the chosen row's [1.25, 1.5].
    EXPECT_EQ(Bars(LayOutOverlay(run.overlay, PlotView{}, 1, run.F())),
              (std::vector<std::pair<int, OverlayInk>>{{118, OverlayInk::Line},
                                                       {121, OverlayInk::Line},
                                                       {124, OverlayInk::ChosenLine}}));

    // 148 rows do not fit under the axis 3 pixels apart: they close up, and the oldest give
    // way, so the chosen one is still the last bar, in the area. (The midpoints of [-1, 2]
    // close in on the root 0 from either side, never meeting it, each 100% from the last.)
    const SolvedRun longRun("x", RootMethod::Bisection, -1, 2);
    ASSERT_EQ(longRun.overlay.rowCount, 148);
    const std::vector<std::pair<int, OverlayInk>> bars =
        Bars(LayOutOverlay(longRun.overlay, PlotView{}, 147, longRun.F()));
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(OverlayArea::kBottom - 115));
    EXPECT_EQ(bars.front().first, 116);
    EXPECT_EQ(bars.back(), std::make_pair(OverlayArea::kBottom, OverlayInk::ChosenLine));
}

TEST(OverlayPixels, DivergingAndFarRunsStayInsideTheFrame) {
    struct Case {
        const char* text;
        RootMethod method;
        double a, b;
        bool startsInView;
    };
    const Case cases[] = {
        {"x", RootMethod::FixedPoint, 1, 1, true},          // g = 2x doubles until it overflows
        {"x^2+1", RootMethod::NewtonRaphson, 0.5, 0, true}, // no root: wanders far and near
        {"1/(x-0.5)", RootMethod::Secant, -100, 300, false},
        {"x-1000000", RootMethod::Bisection, -1e9, 1e9, false}, // the run is far out of view
        {"x^3-2", RootMethod::FalsePosition, -1000, 1000, true},
    };
    PlotView panned;
    panned.originX = -400;
    panned.originY = 300;
    panned.scaleY = -7;
    for (const Case& c : cases) {
        const SolvedRun run(c.text, c.method, c.a, c.b, "1e-300");
        ASSERT_GT(run.overlay.rowCount, 0) << c.text;
        for (const PlotView& view : {PlotView{}, panned}) {
            const std::vector<PixelLine> lines =
                LayOutOverlay(run.overlay, view, run.overlay.rowCount - 1, run.F());
            for (const PixelLine& line : lines)
                EXPECT_TRUE(Inside(line)) << c.text;
        }
        if (c.startsInView) {
            EXPECT_FALSE(LayOutOverlay(run.overlay, PlotView{}, 0, run.F()).empty()) << c.text;
        }
    }
}

} // namespace
