/*
 * Checks the launcher's shape as plain geometry, with no window: a table of points is tried
 * against both the outline region and the drag-area test, and the region's bounds are compared
 * with the window size.
 */
#include "app/MainOutline.h"

#include <gtest/gtest.h>

namespace {

// No row has a point in the drag area but off the outline. True with false marks the body, and
// false twice marks a place cut away.
struct ShapeCase {
    const char* name;
    int x, y;
    bool inOutline;
    bool inDragArea;
};

const ShapeCase kShapeCases[] = {
    {"handle bar", 100, 30, true, true},
    {"rounded end of the handle", 285, 10, true, true},
    {"outside the rounding of the handle", 288, 2, false, false},
    {"limb of the handle inside the notch", 270, 65, true, true},
    {"notch left of the limb", 245, 60, false, false},
    {"notch right of the limb", 295, 75, false, false},
    {"notch under the limb", 270, 75, false, false},
    {"body under the notch", 270, 85, true, false},
    {"gap between handle and body", 100, 45, false, false},
    {"top-left bevel", 10, 80, false, false},
    {"inside the top-left bevel", 20, 95, true, false},
    {"top-right corner rounded by the ellipse", 340, 58, true, false},
    {"outside the top-right rounding", 345, 52, false, false},
    {"bottom-right bevel", 345, 190, false, false},
    {"bottom-left corner", 1, 198, true, false},
    {"left button", 85, 95, true, false},
};

TEST(MainOutline, OutlineAndHandleCoverTheirShapes) {
    const QRegion outline = MainOutline();
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outline.contains(QPoint(c.x, c.y)), c.inOutline);
        EXPECT_EQ(InMainDragArea(c.x, c.y), c.inDragArea);
    }
}

TEST(MainOutline, StaysWithinTheWindow) {
    // The outline must reach all four edges, so its last column is 349 and its last row 199.
    EXPECT_EQ(MainOutline().boundingRect(), QRect(0, 0, 350, 200));
}

} // namespace
