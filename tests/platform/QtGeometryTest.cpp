// The layout's types as Qt's: QRect keeps a size and its right() and bottom() are the last
// column and row inside, so a conversion that mixes the two is off by one pixel.
#include "platform/QtGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(QtGeometry, RectangleCoversTheSamePixelsBothWays) {
    const Rect r = Rect::FromExclusive(340, 40, 589, 189);
    const QRect q = ToQRect(r);
    EXPECT_EQ(q.topLeft(), QPoint(340, 40));
    EXPECT_EQ(q.size(), QSize(249, 149));
    EXPECT_EQ(q.bottomRight(), QPoint(588, 188));
    EXPECT_EQ(FromQRect(q), r);
    EXPECT_TRUE(ToQRect(Rect::FromExclusive(5, 5, 5, 9)).isEmpty());
}

TEST(QtGeometry, PointAndSizeKeepTheirNumbers) {
    EXPECT_EQ(ToQPoint(Point{-3, 7}), QPoint(-3, 7));
    EXPECT_EQ(FromQPoint(QPoint(12, -4)), (Point{12, -4}));
    EXPECT_EQ(ToQSize(Size{300, 15}), QSize(300, 15));
    EXPECT_EQ(FromQSize(QSize(600, 400)), (Size{600, 400}));
}

} // namespace
