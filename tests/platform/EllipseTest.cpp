#include "platform/Ellipse.h"

#include <gtest/gtest.h>
#include <string>

// The hit test and the region agree pixel for pixel, and both keep inside the rectangle.
TEST(Ellipse, HitTestAndRegionAgree) {
    const Rect cases[] = {
        {250, 0, 290, 40}, {300, 50, 350, 100}, {0, 0, 7, 3}, {5, 5, 6, 9}, {-20, -10, 21, 11}};
    for (const Rect& r : cases) {
        SCOPED_TRACE(std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                     std::to_string(r.right) + "," + std::to_string(r.bottom));
        const QRegion region = EllipseRegion(r);
        int inside = 0;
        for (int y = r.top - 2; y < r.bottom + 2; ++y)
            for (int x = r.left - 2; x < r.right + 2; ++x) {
                const bool hit = PointInEllipse(r, x, y);
                EXPECT_EQ(hit, region.contains(QPoint(x, y))) << x << ", " << y;
                if (hit) {
                    ++inside;
                    EXPECT_TRUE(r.Contains(x, y));
                    // Symmetric about both axes of the rectangle.
                    EXPECT_TRUE(PointInEllipse(r, r.left + r.right - 1 - x, y));
                    EXPECT_TRUE(PointInEllipse(r, x, r.top + r.bottom - 1 - y));
                }
            }
        EXPECT_GT(inside, 0);
    }
}

// A point in the rectangle's corner is outside the ellipse; the centre and the middles of the
// edges are inside.
TEST(Ellipse, CornersAreOutside) {
    const Rect r{20, 56, 88, 100};
    EXPECT_FALSE(PointInEllipse(r, 21, 57));
    EXPECT_FALSE(PointInEllipse(r, 86, 98));
    EXPECT_TRUE(PointInEllipse(r, 54, 78));
    EXPECT_TRUE(PointInEllipse(r, 20, 78));
    EXPECT_TRUE(PointInEllipse(r, 87, 78));
    EXPECT_TRUE(PointInEllipse(r, 54, 56));
    EXPECT_TRUE(PointInEllipse(r, 54, 99));
    EXPECT_FALSE(PointInEllipse(r, 88, 78));
    EXPECT_FALSE(PointInEllipse(Rect{5, 5, 5, 9}, 5, 6));
}
