// The fitting window's pointer without a screen: the point tool's click, drags that only drag,
// and the hover's readout and shape.
#include "fit/FitPointer.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so the tool, the view and any press under way
// start from their defaults. Within a test they carry over from call to call, which is why a press
// is followed by its release.
struct FitPointerFixture : ::testing::Test {
    FitPointer pointer;
    PlotView view;
};

TEST_F(FitPointerFixture, PointToolClickGivesThePointUnderThePointerOnlyForFittingMethods) {
    // (465, 115) is the origin of the default view; 3 pixels a unit.
    FitPointer::LeftPressPlan plan = pointer.LeftPress(view, 471, 106, {}, true);
    // An ASSERT, since the next lines dereference newPoint and must not run when it is empty.
    ASSERT_TRUE(plan.newPoint);
    // (471 - 465) / 3 = 2. Pixels count downwards and the plot's y upwards, so y is (115 - 106) /
    // 3 = 3.
    EXPECT_DOUBLE_EQ(plan.newPoint->x, 2);
    EXPECT_DOUBLE_EQ(plan.newPoint->y, 3);
    EXPECT_FALSE(pointer.buttonPress);
    pointer.LeftRelease(view, 471, 106);

    EXPECT_FALSE(pointer.LeftPress(view, 471, 106, {}, false).newPoint);
    pointer.LeftRelease(view, 471, 106);
    // On the plot's frame the click is no plot press.
    plan = pointer.LeftPress(view, 340, 106, {}, true);
    EXPECT_FALSE(plan.newPoint);
    EXPECT_TRUE(plan.trackButtons);
}

TEST_F(FitPointerFixture, ZoomPressOnlyDragsAndNeverClicks) {
    pointer.tool = PlotTool::Zoom;
    pointer.shape = SkinCursor::Magnifier;
    pointer.LeftPress(view, 465, 115, {700, 400}, true);
    EXPECT_TRUE(pointer.DraggingView());
    EXPECT_FALSE(pointer.Move(view, 470, 115, {}, false, false, false).hover);
    // The screen position goes from 700 to 702, and the scale ends 2 higher than the default 3
    // pixels a unit.
    EXPECT_TRUE(pointer.Move(view, 470, 115, {702, 400}, false, true, false).replotDots);
    EXPECT_EQ(view.scaleX, 5);
    const ToolPointer::ReleasePlan release = pointer.LeftRelease(view, 470, 115);
    EXPECT_TRUE(release.refreshAfterDrag);
    // The view is checked again after the release, because a click's zoom on top of the drag's
    // would change it twice.
    EXPECT_FALSE(release.zoomClicked);
    EXPECT_EQ(view.originX, 125);
    EXPECT_EQ(view.scaleX, 5);
}

TEST_F(FitPointerFixture, HeldButtonsNeitherHoverNorTrackAndTheTitleDragMovesTheWindow) {
    pointer.LeftPress(view, 200, 130, {}, true);
    ASSERT_TRUE(pointer.buttonPress);
    const FitPointer::MovePlan held = pointer.Move(view, 220, 130, {}, true, false, false);
    EXPECT_FALSE(held.hover);
    EXPECT_FALSE(held.pressTracking);
    pointer.LeftRelease(view, 220, 130);

    pointer.LeftPress(view, 100, 5, {500, 300}, true);
    const FitPointer::MovePlan drag = pointer.Move(view, 110, 5, {510, 298}, true, false, false);
    EXPECT_TRUE(drag.moveWindow);
    // The distance comes from the screen positions: 510 - 500 = 10 and 298 - 300 = -2, although y
    // stays 5 within the window.
    EXPECT_EQ(drag.dx, 10);
    EXPECT_EQ(drag.dy, -2);
    EXPECT_TRUE(pointer.LeftRelease(view, 110, 5).refreshAfterDrag);
}

TEST_F(FitPointerFixture, HoverReadsOutOverThePlotWithTheToolsShape) {
    pointer.tool = PlotTool::Pan;
    FitPointer::MovePlan plan = pointer.Move(view, 450, 100, {}, false, false, false);
    EXPECT_TRUE(plan.hover);
    EXPECT_TRUE(plan.readout);
    EXPECT_EQ(plan.shape, SkinCursor::Hand);
    // Pan is still the tool, but over the title its hand gives way to the move arrow.
    plan = pointer.Move(view, 100, 5, {}, false, false, false);
    EXPECT_FALSE(plan.readout);
    EXPECT_EQ(plan.shape, SkinCursor::MoveArrow);
}

} // namespace
