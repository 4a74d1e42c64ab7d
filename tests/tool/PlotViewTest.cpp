#include "tool/PlotView.h"

#include "tests/tool/TypedProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

TEST(PlotViewTest, DefaultViewSpansTheAreaAroundItsCentre) {
    const PlotView view;
    EXPECT_EQ(view.ClientXOfColumn(0), PlotArea::kCentreX);
    EXPECT_EQ(PlotArea::kTop + view.originY, PlotArea::kCentreY);
    EXPECT_DOUBLE_EQ(view.XOfColumn(view.FirstColumn()), -125.0 / 3);
    EXPECT_DOUBLE_EQ(view.XOfColumn(view.FirstColumn() + PlotArea::kColumns - 1), 124.0 / 3);
    EXPECT_EQ(view.ColumnOfClientX(PlotArea::kCentreX + 6), 6);
}

TEST(PlotViewTest, NegativeScalesCountUnitsPerPixel) {
    PlotView view;
    view.scaleX = -2;
    view.scaleY = -4;
    EXPECT_DOUBLE_EQ(view.XOfColumn(10), 20);
    EXPECT_DOUBLE_EQ(view.XPixels(20), 10);
    EXPECT_DOUBLE_EQ(view.YPixels(8), 2);
    EXPECT_DOUBLE_EQ(view.YOfPixels(2), 8);
}

TEST(PlotViewTest, BandEdgesTruncateTowardZeroAndClampToTheArea) {
    PlotView view;
    EXPECT_EQ(view.BandEdge(1.9), 465 + 5); // 5.7 pixels
    EXPECT_EQ(view.BandEdge(-1.9), 465 - 5);
    EXPECT_EQ(view.BandEdge(1e300), 589);
    EXPECT_EQ(view.BandEdge(-1e300), 340);
    view.scaleX = -3; // three units a pixel
    EXPECT_EQ(view.BandEdge(10), 465 + 3);
    EXPECT_EQ(view.BandEdge(-10), 465 - 3);
}

TEST(PlotViewTest, CurveTakesTheCeilingAndBreaksOutsideTheMarginsAndWhereUndefined) {
    PlotView view; // origin row 75: drawn while 75 - v lies in -200 .. 400
    const Program line = TypedProgram("x");
    CurvePoint points[PlotArea::kColumns];
    TraceCurve(view, line, points);
    // Column k is x = k / 3, scaled back to k pixels: every point drawn at its own height.
    EXPECT_EQ(points[0].column, -125);
    EXPECT_TRUE(points[0].drawn);
    EXPECT_EQ(points[0].value, -125);

    const Program steep = TypedProgram("x*100"); // v = 100 x pixels: k * 100
    TraceCurve(view, steep, points);
    for (const CurvePoint& p : points) {
        const double v = p.column * 100.0;
        const bool inside = 75 - v >= -200 && 75 - v <= 400;
        EXPECT_EQ(p.drawn, inside) << p.column;
    }
    EXPECT_TRUE(points[125 + 2].drawn); // v = 200, 75 - 200 = -125
    EXPECT_FALSE(points[125 + 3].drawn);

    const Program fraction = TypedProgram("x/3+0.1"); // v = k / 3 + 0.3, ceiling
    TraceCurve(view, fraction, points);
    EXPECT_EQ(points[125 + 1].value, 1);  // 0.633...
    EXPECT_EQ(points[125 - 1].value, 0);  // -0.033...
    EXPECT_EQ(points[125 - 4].value, -1); // -1.033...

    const Program log = TypedProgram("ln(x)");
    TraceCurve(view, log, points);
    for (int i = 0; i <= 125; ++i)
        EXPECT_FALSE(points[i].drawn) << points[i].column;
    EXPECT_TRUE(points[126].drawn);
}

TEST(PlotViewTest, ReadoutTexts) {
    PlotView view;
    const Program sq = TypedProgram("x^2");
    PointerReadout r = ReadoutAtColumn(view, sq, 6); // x = 2, y = 4: 12 pixels up
    EXPECT_EQ(r.xText, "2");
    EXPECT_EQ(r.yText, "4");
    r = ReadoutAtColumn(view, sq, 60); // y = 400, far above the area
    EXPECT_EQ(r.xText, "20");
    EXPECT_EQ(r.yText, "- - - - -");
    const Program root = TypedProgram("(x)^0.5");
    r = ReadoutAtColumn(view, root, -3);
    EXPECT_EQ(r.xText, "-1");
    EXPECT_EQ(r.yText, "- IMAG! -");
    const Program quotient = TypedProgram("1/x");
    r = ReadoutAtColumn(view, quotient, 0);
    EXPECT_EQ(r.yText, "- ERROR -");
    const Program below = TypedProgram("0-x^2");
    view.originY = 0;                    // the x axis on the top row
    r = ReadoutAtColumn(view, below, 3); // y = -1: 3 pixels below the top row
    EXPECT_EQ(r.yText, "-1");
    r = ReadoutAtColumn(view, below, 30); // y = -100: 300 pixels below
    EXPECT_EQ(r.yText, "- - - - -");
}

TEST(PlotViewTest, ReadoutAtAValueOfX) {
    const PlotView view;
    const PointerReadout r = ReadoutAtX(view, TypedProgram("x^3"), 1.5);
    EXPECT_DOUBLE_EQ(r.x, 1.5);
    EXPECT_EQ(r.xText, "1.5");
    EXPECT_EQ(r.yText, "3.375");
}

// A data point shows on the pixel nearest to it, so a point put by a click shows where the click
// was; points off the area or not numbers show nowhere.
TEST(PlotViewTest, ClientPixelOfAPoint) {
    PlotView view;
    EXPECT_EQ(ClientPixelOf(view, {2, 1}), (Point{471, 112}));
    EXPECT_EQ(ClientPixelOf(view, {0.4, -0.4}), (Point{466, 116}));
    for (int scale : {7, 1, -3, -250}) {
        view.scaleX = view.scaleY = scale;
        for (const Point click : {Point{341, 41}, Point{470, 100}, Point{587, 187}}) {
            const PlotPoint put{view.XOfColumn(view.ColumnOfClientX(click.x)),
                                view.YOfPixels(view.originY + PlotArea::kTop - click.y)};
            EXPECT_EQ(ClientPixelOf(view, put), click) << scale;
        }
    }
    view = PlotView{};
    EXPECT_FALSE(ClientPixelOf(view, {-42, 0})); // column 339: left of the area
    EXPECT_TRUE(ClientPixelOf(view, {-41.5, 0}));
    EXPECT_FALSE(ClientPixelOf(view, {0, 1e300}));
    EXPECT_FALSE(ClientPixelOf(view, {std::nan(""), 0}));
    view.originX = 2000000000;
    EXPECT_FALSE(ClientPixelOf(view, {-1e9, 0}));
}

TEST(PlotViewTest, PanMovesByWholeStepsAndKeepsTheRemainder) {
    PlotView view;
    int ax = 100, ay = 100;
    EXPECT_FALSE(PanStep(view, ax, ay, 109, 91, false)); // 9 pixels: nothing
    EXPECT_EQ(view.originX, 125);
    EXPECT_TRUE(PanStep(view, ax, ay, 114, 100, false)); // 14: one step, 4 kept
    EXPECT_EQ(view.originX, 135);
    EXPECT_EQ(ax, 110);
    EXPECT_TRUE(PanStep(view, ax, ay, 120, 100, false)); // 6 more: another step
    EXPECT_EQ(view.originX, 145);
    EXPECT_TRUE(PanStep(view, ax, ay, 95, 73, false)); // -25, -27: -20, -20
    EXPECT_EQ(view.originX, 125);
    EXPECT_EQ(view.originY, 55);
    EXPECT_EQ(ax, 100);
    EXPECT_EQ(ay, 80);
    EXPECT_TRUE(PanStep(view, ax, ay, 101, 80, true)); // Ctrl: every pixel
    EXPECT_EQ(view.originX, 126);
    EXPECT_EQ(ax, 101);
}

TEST(PlotViewTest, ZoomClicksSkipZeroAndMinusOne) {
    PlotView view;
    std::string sequence;
    for (int i = 0; i < 3; ++i) {
        ZoomIn(view);
        sequence += std::to_string(view.scaleX) + " ";
    }
    view.Reset();
    for (int i = 0; i < 4; ++i) {
        ZoomOut(view);
        sequence += std::to_string(view.scaleX) + " ";
    }
    ZoomIn(view); // -3 -> -2
    ZoomIn(view); // -2 -> 1
    sequence += std::to_string(view.scaleX) + "," + std::to_string(view.scaleY);
    EXPECT_EQ(sequence, "4 5 6 2 1 -2 -3 1,1");
}

TEST(PlotViewTest, ZoomDragAddsTheMovementAndNeverReachesZero) {
    PlotView view;
    int ax = 0, ay = 0;
    EXPECT_FALSE(ZoomDragStep(view, ax, ay, 0, 0));
    EXPECT_TRUE(ZoomDragStep(view, ax, ay, 5, 0));
    EXPECT_EQ(view.scaleX, 8);
    EXPECT_EQ(view.scaleY, 3);
    view.scaleX = 1;
    view.scaleY = -1;
    EXPECT_TRUE(ZoomDragStep(view, ax, ay, 4, 1)); // -1 and +1
    EXPECT_EQ(view.scaleX, -2);
    EXPECT_EQ(view.scaleY, 1); // -1 + 1 = 0 grew: 1
    EXPECT_EQ(ax, 4);
    EXPECT_EQ(ay, 1);
}

TEST(PlotViewTest, RecentringBringsTheClickWithinTenPixelsOfTheCentre) {
    PlotView view;
    RecentreOn(view, 465, 115);
    EXPECT_EQ(view.originX, 125);
    EXPECT_EQ(view.originY, 75);
    RecentreOn(view, 545, 115);
    EXPECT_EQ(view.originX, 45);
    RecentreOn(view, 459, 131); // -6 and 16 are truncated: 0 and 10
    EXPECT_EQ(view.originX, 45);
    EXPECT_EQ(view.originY, 65);
}

} // namespace

namespace {

// The values the inside of the plot's frame shows, from its first to its last column and row.
struct Shown {
    double left, right, bottom, top;
};

Shown ShownBy(const PlotView& view) {
    const int firstRow = 1;
    const int lastRow = PlotArea::kBottom - PlotArea::kTop - 1;
    return {view.XOfColumn(view.ColumnOfClientX(PlotArea::kLeft + 1)),
            view.XOfColumn(view.ColumnOfClientX(PlotArea::kRight - 1)),
            view.YOfPixels(view.originY - lastRow), view.YOfPixels(view.originY - firstRow)};
}

bool IsZoomLevel(int scale) {
    return scale != 0 && scale != -1;
}

} // namespace

TEST(PlotViewTest, FramingShowsTheRangesWholeAndLarge) {
    const struct {
        const char* name;
        double xMin, xMax, yMin, yMax;
    } cases[] = {
        {"Newton on x^2-2 from 1", 0.95, 1.55, -1.2, 0.5},
        {"wide and low", -300, 900, -0.001, 0.002},
        {"units to a pixel", -5000, -1000, 20000, 90000},
        {"just over what a unit a pixel shows", 0, 247, 0, 146},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotView view = ViewFraming(PlotView{}, c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_TRUE(IsZoomLevel(view.scaleX));
        EXPECT_TRUE(IsZoomLevel(view.scaleY));
        const Shown shown = ShownBy(view);
        EXPECT_LE(shown.left, c.xMin);
        EXPECT_GE(shown.right, c.xMax);
        EXPECT_LE(shown.bottom, c.yMin);
        EXPECT_GE(shown.top, c.yMax);
        // The next finer level would not take it in: the range fills about half the view or
        // more (levels 1 and -2 are twice apart).
        EXPECT_GT(c.xMax - c.xMin, 0.45 * (shown.right - shown.left));
        EXPECT_GT(c.yMax - c.yMin, 0.45 * (shown.top - shown.bottom));
    }
}

TEST(PlotViewTest, FramingWhatTheViewCannotReachStaysWithinItsPixels) {
    const PlotView from{-40, 300, 7, -3};
    const double inf = INFINITY;
    const struct {
        const char* name;
        double xMin, xMax, yMin, yMax;
        bool xKept, yKept; // the axis stays as it was
    } cases[] = {
        {"no width", 30, 30, 0.5, 0.5, false, false},
        {"narrower than the finest level", 1, 1 + 1e-12, -1e-15, 1e-15, false, false},
        {"1e300 apart", -1e300, 1e300, -1e300, 1e300, false, false},
        {"far from 0", 1e300, 1e300 + 1e290, -1e200, -1e199, false, false},
        {"not finite", -inf, inf, NAN, 1, true, true},
        {"reversed", 2, 1, 0, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotView view = ViewFraming(from, c.xMin, c.xMax, c.yMin, c.yMax);
        EXPECT_TRUE(IsZoomLevel(view.scaleX));
        EXPECT_TRUE(IsZoomLevel(view.scaleY));
        // The origin stays where the view's int arithmetic, with a pan or a zoom on top, holds.
        for (int origin : {view.originX, view.originY})
            EXPECT_LE(std::abs(static_cast<long long>(origin)), 1000000000LL);
        EXPECT_EQ(view.scaleX == from.scaleX && view.originX == from.originX, c.xKept);
        EXPECT_EQ(view.scaleY == from.scaleY && view.originY == from.originY, c.yKept);
        // Where the range can be reached, its centre is in the middle of the view.
        const Shown shown = ShownBy(view);
        if (!c.xKept && std::fabs(c.xMin) < 1e6) {
            const double middle = (shown.left + shown.right) / 2;
            EXPECT_NEAR(middle, (c.xMin + c.xMax) / 2, (shown.right - shown.left) / 100);
        }
    }
}
