#include "tool/PlotDrawing.h"

#include "tests/tool/TypedProgram.h"

#include "skin/SkinDib.h"
#include "tests/skin/BmpBuilder.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr QRgb kBackground = qRgb(10, 20, 30);

const Program* const kNoFunction = nullptr;

// A window-sized surface and a one-colour background picture.
class PlotDrawingTest : public ::testing::Test {
  protected:
    PlotDrawingTest() : surface(600, 400, QImage::Format_RGB32) {
        surface.fill(Qt::white);
        BmpFields fields;
        fields.width = 600;
        fields.height = 400;
        fields.colours = {kBackground};
        fields.coloursUsed = 1;
        background = LoadSkinDib(BuildBmp(fields));
    }

    QRgb At(int x, int y) const { return surface.pixel(x, y) & 0xFFFFFF; }
    int CountIn(int left, int top, int right, int bottom, QRgb colour) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += At(x, y) == (colour & 0xFFFFFF);
        return n;
    }

    // Pixels of a rectangle that are neither the background nor the axes: the numbers' ink.
    int InkIn(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += At(x, y) != (kBackground & 0xFFFFFF) && At(x, y) != (kAxisGreen & 0xFFFFFF);
        return n;
    }
    // Whether anything was drawn outside the plot area.
    bool OutsideUntouched() const {
        const QRgb white = qRgb(255, 255, 255) & 0xFFFFFF;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if ((x < PlotArea::kLeft || x > PlotArea::kRight || y < PlotArea::kTop ||
                     y > PlotArea::kBottom) &&
                    At(x, y) != white)
                    return false;
        return true;
    }

    QImage surface;
    SkinDib background;
    PlotView view;
};

TEST_F(PlotDrawingTest, WithoutAFunctionOnlyTheBackgroundAndTheAxes) {
    DeviceContext dc(surface);
    PlotCurve(dc, background, view, kNoFunction, kCurveRed, true, true);
    EXPECT_EQ(At(465, 115), kAxisGreen & 0xFFFFFF);
    EXPECT_EQ(At(340, 115), kAxisGreen & 0xFFFFFF);
    EXPECT_EQ(At(465, 188), kAxisGreen & 0xFFFFFF);
    EXPECT_EQ(At(340, 40), kBackground & 0xFFFFFF); // no frame
    EXPECT_EQ(At(400, 60), kBackground & 0xFFFFFF);
    EXPECT_EQ(At(339, 60), qRgb(255, 255, 255) & 0xFFFFFF); // nothing outside the area
}

TEST_F(PlotDrawingTest, AxesOutsideTheAreaRunAlongItsEdges) {
    view.originY = -30; // the x axis above the area
    view.originX = 400; // the y axis right of it
    DeviceContext dc(surface);
    PlotCurve(dc, background, view, kNoFunction, kCurveRed, true, true);
    EXPECT_EQ(CountIn(340, 40, 588, 40, kAxisGreen), 249);
    EXPECT_EQ(CountIn(588, 41, 588, 188, kAxisGreen), 148);
}

TEST_F(PlotDrawingTest, LogarithmDrawsNothingLeftOfTheYAxis) {
    const Program f = TypedProgram("ln(x)");
    DeviceContext dc(surface);
    PlotCurve(dc, background, view, &f, kCurveRed, true, true);
    EXPECT_EQ(CountIn(341, 41, 465, 187, kCurveRed), 0);
    EXPECT_GT(CountIn(466, 41, 587, 187, kCurveRed), 20);
    EXPECT_EQ(CountIn(340, 40, 588, 40, kFrameBlack), 249); // the frame with a function
}

TEST_F(PlotDrawingTest, SteepCurveRunsAlongTheEdgeWithinTheMarginAndBreaksBeyond) {
    // v = 10 k pixels: rows above the area down to d = -200 (k = 27) clamp onto row 40.
    const Program f = TypedProgram("10*x");
    CurvePoint points[PlotArea::kColumns];
    TraceCurve(view, f, points);
    DeviceContext dc(surface);
    DrawPlotBackground(dc, background, view);
    DrawCurvePoints(dc, view, points, kCurveRed, true);
    EXPECT_EQ(At(480, 40), kCurveRed & 0xFFFFFF);
    EXPECT_EQ(At(491, 40), kCurveRed & 0xFFFFFF);
    EXPECT_NE(At(493, 40), kCurveRed & 0xFFFFFF); // k = 28: broken
    EXPECT_EQ(CountIn(494, 40, 588, 188, kCurveRed), 0);
    // Below: rows to d = 400 (k = -32) clamp onto row 188.
    EXPECT_EQ(At(440, 188), kCurveRed & 0xFFFFFF);
    EXPECT_EQ(CountIn(340, 40, 430, 188, kCurveRed), 0);
    // The frame drawn last covers the clamped pixels.
    DrawPlotFrame(dc);
    EXPECT_EQ(At(480, 40), kFrameBlack & 0xFFFFFF);
}

TEST_F(PlotDrawingTest, SinglePixelsWhenNotJoined) {
    const Program f = TypedProgram("10*x");
    DeviceContext dc(surface);
    PlotCurve(dc, background, view, &f, kCurveRed, true, false);
    // One pixel for each column from k = -7 to 7 inside the frame: 15 rows apart by 10.
    EXPECT_EQ(CountIn(341, 41, 587, 187, kCurveRed), 15);
}

TEST_F(PlotDrawingTest, BandInvertsBetweenTheLimitsAndAgainRemovesIt) {
    DeviceContext dc(surface);
    PlotCurve(dc, background, view, kNoFunction, kCurveRed, true, true);
    const QImage before = surface.copy();
    EXPECT_FALSE(InvertBand(dc, view, 2, 2));
    EXPECT_EQ(surface, before);
    EXPECT_TRUE(InvertBand(dc, view, 10, 0)); // columns 465 .. 494
    EXPECT_EQ(At(470, 60), ~kBackground & 0xFFFFFF);
    EXPECT_EQ(At(494, 188), ~kBackground & 0xFFFFFF);
    EXPECT_EQ(At(495, 60), kBackground & 0xFFFFFF);
    EXPECT_EQ(At(464, 60), kBackground & 0xFFFFFF);
    EXPECT_EQ(At(470, 39), qRgb(255, 255, 255) & 0xFFFFFF);
    EXPECT_TRUE(InvertBand(dc, view, 0, 10));
    EXPECT_EQ(surface, before);
}

// The numbers sit at their ticks: "20" under the x axis 60 pixels right of the origin, none
// in the quarter above and left of the origin; a pan step moves them with the axes, pixel for
// pixel.
TEST_F(PlotDrawingTest, NumbersAtTheTicksFollowAPan) {
    DeviceContext dc(surface);
    DrawPlotBackground(dc, background, view);
    const int height = QFontMetrics(TickLabelFont()).height();
    const QRect twenty(510, 118, 30, height);
    EXPECT_GT(InkIn(twenty.left(), twenty.top(), twenty.right(), twenty.bottom()), 10);
    EXPECT_EQ(InkIn(341, 41, 460, 110), 0);
    EXPECT_EQ(At(525, 113), kAxisGreen & 0xFFFFFF); // its tick mark across the axis
    EXPECT_EQ(At(525, 117), kAxisGreen & 0xFFFFFF);
    const QImage before = surface.copy(twenty);

    int anchorX = 0;
    int anchorY = 0;
    ASSERT_TRUE(PanStep(view, anchorX, anchorY, 10, -10, false));
    DrawPlotBackground(dc, background, view);
    EXPECT_EQ(surface.copy(twenty.translated(10, -10)), before);
    EXPECT_EQ(At(535, 103), kAxisGreen & 0xFFFFFF);
    EXPECT_TRUE(OutsideUntouched());
}

// Views far out, of the smallest and the largest widths: the numbers stay inside the area and
// the plot goes on drawing.
TEST_F(PlotDrawingTest, ExtremeViewsDrawOnlyInsideTheArea) {
    const struct {
        int scale;
        int origin;
    } views[] = {{2000000000, 0}, {-2000000000, 2000000000}, {1, -2000000000}, {-1, 1000000}};
    for (const auto& v : views) {
        view.scaleX = view.scaleY = v.scale;
        view.originX = v.origin;
        view.originY = -v.origin;
        surface.fill(Qt::white);
        DeviceContext dc(surface);
        const Program f = TypedProgram("x^2");
        PlotCurve(dc, background, view, &f, kCurveRed, true, true);
        EXPECT_TRUE(OutsideUntouched()) << v.scale << " at " << v.origin;
        EXPECT_GT(InkIn(341, 41, 587, 187), 20) << v.scale << " at " << v.origin;
    }
}

// Each data point is a small disc on its pixel, kept off the frame; points off the area or not
// numbers draw nothing.
TEST_F(PlotDrawingTest, DataPoints) {
    DeviceContext dc(surface);
    DrawPlotBackground(dc, background, view);
    const PlotPoint points[] = {{2, 1}, {-41.4, 0}, {500, 0}, {0, std::nan("")}, {0, -1e300}};
    DrawPlotPoints(dc, view, points, kDataPointCyan);
    // (2, 1): the disc around (471, 112), 5 x 5 without its corners.
    EXPECT_EQ(CountIn(469, 110, 473, 114, kDataPointCyan), 21);
    EXPECT_EQ(At(469, 110), kBackground & 0xFFFFFF);
    // (-41.4, 0) on column 341: its centre column and the two right of it, none on the frame.
    EXPECT_EQ(CountIn(341, 113, 343, 117, kDataPointCyan), 5 + 5 + 3);
    EXPECT_EQ(CountIn(340, 40, 340, 188, kDataPointCyan), 0);
    EXPECT_EQ(CountIn(341, 41, 587, 187, kDataPointCyan), 21 + 13);
    EXPECT_TRUE(OutsideUntouched());
}

} // namespace
