#include "platform/DeviceContext.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kPen = qRgb(255, 0, 0);

using Pixels = std::set<std::pair<int, int>>;

Pixels DrawnPixels(const QImage& image) {
    Pixels drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kPen)
                drawn.insert({x, y});
    return drawn;
}

Pixels DrawLine(int width, int height, int x0, int y0, int x1, int y1) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBlack);
    DeviceContext dc(image);
    dc.SelectPen(kPen);
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
    EXPECT_EQ(dc.CurrentX(), x1);
    EXPECT_EQ(dc.CurrentY(), y1);
    return DrawnPixels(image);
}

} // namespace

// From the centre of a 41 x 41 surface to points in every octant and on every axis: the start
// pixel is drawn, the end pixel is not, there is one pixel per step of the longer axis, the
// pixels form an 8-connected chain and none is more than half a pixel off the ideal line.
TEST(LineTo, EveryOctantLeavesOutTheEndPixel) {
    const int cx = 20, cy = 20;
    const std::pair<int, int> ends[] = {
        {15, 4}, {4, 15}, {-4, 15}, {-15, 4},  {-15, -4}, {-4, -15}, {4, -15}, {15, -4},
        {15, 0}, {0, 15}, {-15, 0}, {0, -15},  {9, 9},    {-9, 9},   {-9, -9}, {9, -9},
        {16, 7}, {7, 16}, {-16, 7}, {-7, -16}, {1, 0},    {0, -1},   {2, 1},   {-2, -1},
    };
    for (const auto& [dx, dy] : ends) {
        SCOPED_TRACE("to offset " + std::to_string(dx) + ", " + std::to_string(dy));
        const Pixels drawn = DrawLine(41, 41, cx, cy, cx + dx, cy + dy);
        const int steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(static_cast<int>(drawn.size()), steps);
        EXPECT_TRUE(drawn.count({cx, cy}));
        EXPECT_FALSE(drawn.count({cx + dx, cy + dy}));
        for (const auto& [x, y] : drawn) {
            // At most half a pixel off the ideal line along the shorter axis:
            // |cross product| <= longer length / 2.
            const long cross = static_cast<long>(x - cx) * dy - static_cast<long>(y - cy) * dx;
            EXPECT_LE(2 * std::abs(cross), static_cast<long>(steps)) << "pixel " << x << ", " << y;
            // Chain: every pixel but the last has a neighbour one step further along.
            const int along = std::max(std::abs(x - cx), std::abs(y - cy));
            if (along + 1 < steps) {
                bool linked = false;
                for (int ny = y - 1; ny <= y + 1; ++ny)
                    for (int nx = x - 1; nx <= x + 1; ++nx)
                        if (std::max(std::abs(nx - cx), std::abs(ny - cy)) == along + 1 &&
                            drawn.count({nx, ny}))
                            linked = true;
                EXPECT_TRUE(linked) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(LineTo, HalfwayRowsGoTheWayBresenhamSteps) {
    EXPECT_EQ(DrawLine(8, 8, 0, 0, 4, 2), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(DrawLine(8, 8, 0, 0, 2, 4), (Pixels{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
}

TEST(LineTo, ZeroLengthDrawsNothing) {
    EXPECT_TRUE(DrawLine(5, 5, 2, 2, 2, 2).empty());
}

// Lines that start or end far outside draw exactly their visible pixels, quickly.
TEST(LineTo, ClippedLinesKeepTheirPixels) {
    Pixels row;
    for (int x = 0; x < 20; ++x)
        row.insert({x, 5});
    EXPECT_EQ(DrawLine(20, 10, -2000000000, 5, 2000000000, 5), row);
    EXPECT_EQ(DrawLine(20, 10, 2000000000, 5, -2000000000, 5), row);

    Pixels diagonal;
    for (int i = 0; i < 10; ++i)
        diagonal.insert({i, i});
    EXPECT_EQ(DrawLine(10, 10, -100, -100, 100, 100), diagonal);
    EXPECT_EQ(DrawLine(10, 10, 100, 100, -100, -100), diagonal);

    // The visible part of a shallow line is the same as that of the whole line drawn on a
    // surface big enough to hold it.
    const Pixels whole = DrawLine(200, 40, 0, 3, 199, 30);
    Pixels window;
    for (const auto& [x, y] : whole)
        if (x >= 50 && x < 70 && y >= 10 && y < 20)
            window.insert({x - 50, y - 10});
    EXPECT_EQ(DrawLine(20, 10, -50, -7, 149, 20), window);

    EXPECT_TRUE(DrawLine(10, 10, -5, -5, -5, 50).empty());
}
