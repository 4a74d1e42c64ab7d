// The pointer state machine both tool windows share, driven as a window drives it: title drags,
// pan steps, zoom clicks and drags, and the pointer shapes of the regions.
#include "tool/ToolPointer.h"
#include "tool/ToolRegions.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with the default view:
// origin (125, 75) and scale 3 on both axes.
struct ToolPointerFixture : ::testing::Test {
    // True lets a press and release with the zoom tool count as a zoom click; with false, as in
    // WithoutZoomClicksAZoomPressOnlyDrags, the same press leaves the view alone.
    ToolPointer pointer{true};
    PlotView view;
    // Setting this alone does not change what a press does: Hover turns it into a pointer shape,
    // and Press reads the tool back from that shape. A test therefore sets it and hovers before it
    // presses.
    PlotTool tool = PlotTool::Mark;

    // A move with no button over (x, y), which sets the pointer shape as the windows do.
    ToolPointer::MovePlan Hover(int x, int y) {
        pointer.NoteMove(false);
        const ToolPointer::MovePlan plan = pointer.Move(view, {}, false, false, false);
        // The shape is updated only when the plan allows it, so it stays as it was during a move
        // that is not a hover, such as a title drag.
        if (plan.hover)
            pointer.shape = PointerShapeAt(x, y, tool, true, false);
        return plan;
    }
    // A left press that acts with the tool the pointer shows.
    ToolPointer::PressPlan Press(int x, int y, Point screen = {}) {
        pointer.StartLeftPress(x, y, screen);
        return pointer.TakeLeftPress(x, y, true, ToolShownBy(pointer.shape));
    }
    ToolPointer::MovePlan Drag(Point screen, bool ctrl = false) {
        pointer.NoteMove(true);
        return pointer.Move(view, screen, true, false, ctrl);
    }
};

// The strip that drags runs from x = 15 to 268 inclusive; the cases sit on both sides of each end.
// A press outside it counts as a button press instead, never as both.
TEST_F(ToolPointerFixture, TitleStripDragsBetweenItsButtonsOnly) {
    struct Case {
        int x;
        bool drags;
    } const cases[] = {{15, true},  {100, true},  {268, true},
                       {14, false}, {269, false}, {290, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Press(c.x, 5);
        EXPECT_EQ(pointer.titleDrag, c.drags);
        EXPECT_EQ(pointer.buttonPress, !c.drags);
        // Ends the press, so that the next case starts with nothing held.
        pointer.LeftRelease(view, c.x, 5);
    }
    // The window follows the pointer's screen movement while the press lasts.
    Press(100, 5, {500, 300});
    const ToolPointer::MovePlan plan = Drag({530, 304});
    EXPECT_TRUE(plan.moveWindow);
    EXPECT_EQ(plan.dx, 30);
    EXPECT_EQ(plan.dy, 4);
    EXPECT_FALSE(plan.hover);
    // The same screen point again gives no movement, because each move is measured from the
    // previous one and not from the press at (500, 300).
    EXPECT_FALSE(Drag({530, 304}).moveWindow);
    const ToolPointer::ReleasePlan release = pointer.LeftRelease(view, 130, 9);
    EXPECT_TRUE(release.wasTitleDrag);
    EXPECT_TRUE(release.refreshAfterDrag);
    EXPECT_FALSE(pointer.titleDrag);
}

TEST_F(ToolPointerFixture, ButtonPressTracksWhileHeld) {
    const ToolPointer::PressPlan press = Press(200, 130);
    EXPECT_TRUE(press.trackButtons);
    EXPECT_FALSE(press.plotTool);
    const ToolPointer::MovePlan plan = Drag({});
    EXPECT_TRUE(plan.pressTracking);
    // Unlike a title drag, a held button press still lets the pointer shape follow the regions.
    EXPECT_TRUE(plan.hover);
    EXPECT_FALSE(pointer.LeftRelease(view, 200, 130).refreshAfterDrag);
    EXPECT_FALSE(pointer.buttonPress);
}

TEST_F(ToolPointerFixture, PanMovesInStepsOfTenKeepingTheRestAndByPixelsWithCtrl) {
    tool = PlotTool::Pan;
    Hover(450, 100);
    ASSERT_EQ(pointer.shape, SkinCursor::Hand);
    EXPECT_EQ(Press(450, 100, {1000, 500}).plotTool, PlotTool::Pan);
    EXPECT_TRUE(pointer.panning);
    EXPECT_FALSE(pointer.buttonPress);
    EXPECT_TRUE(pointer.DraggingView());

    // Movement is counted in screen pixels from the press at 1000. 9 pixels are short of a step;
    // 13 make one step and move the anchor to 1010, so 1020 completes the next step.
    EXPECT_FALSE(Drag({1009, 500}).replotDots);
    EXPECT_EQ(view.originX, 125);
    EXPECT_TRUE(Drag({1013, 500}).replotDots);
    EXPECT_EQ(view.originX, 135);
    // The 3 pixels left over count towards the next step.
    EXPECT_TRUE(Drag({1020, 500}).replotDots);
    EXPECT_EQ(view.originX, 145);
    EXPECT_TRUE(Drag({1021, 500}, true).replotDots);
    EXPECT_EQ(view.originX, 146);

    const ToolPointer::ReleasePlan release = pointer.LeftRelease(view, 471, 100);
    EXPECT_TRUE(release.refreshAfterDrag);
    EXPECT_FALSE(release.zoomClicked);
    EXPECT_FALSE(pointer.DraggingView());
}

TEST_F(ToolPointerFixture, ZoomClickRecentresOnceUntilThePointerMoves) {
    tool = PlotTool::Zoom;
    Hover(545, 115);
    Press(545, 115);
    EXPECT_TRUE(pointer.LeftRelease(view, 545, 115).zoomClicked);
    // The click is 80 pixels right of the centre column 465, so the origin goes from 125 to 45;
    // row 115 is the centre row already, so originY stays.
    EXPECT_EQ(view.originX, 45);
    EXPECT_EQ(view.originY, 75);
    EXPECT_EQ(view.scaleX, 4);

    Press(545, 115);
    pointer.LeftRelease(view, 545, 115);
    // Recentring again here would take the origin to -35; only the scale changes.
    EXPECT_EQ(view.originX, 45);
    EXPECT_EQ(view.scaleX, 5);

    // The first move after a press only ends it; a free move after that ends the recentring,
    // and the next click recentres again.
    Hover(546, 115);
    EXPECT_TRUE(pointer.zoomRecentred);
    Hover(546, 115);
    EXPECT_FALSE(pointer.zoomRecentred);
    Press(546, 115);
    pointer.LeftRelease(view, 546, 115);
    // 546 is 81 pixels from the centre, truncated to 80: 45 - 80 = -35.
    EXPECT_EQ(view.originX, -35);
    EXPECT_EQ(view.scaleX, 6);
}

TEST_F(ToolPointerFixture, ZoomOutClicksAndZoomDrags) {
    tool = PlotTool::Zoom;
    Hover(465, 115);
    // From 3 downwards, the levels 0 and -1 are skipped.
    const int expected[] = {2, 1, -2, -3};
    for (int scale : expected) {
        pointer.TakeRightPress(465, 115, {}, true, ToolShownBy(pointer.shape));
        EXPECT_TRUE(pointer.RightRelease(view, 465, 115).zoomClicked);
        EXPECT_EQ(view.scaleX, scale);
        EXPECT_EQ(view.scaleY, scale);
    }
    // All four clicks are at the centre, so recentring has nothing to move.
    EXPECT_EQ(view.originX, 125);

    // A drag 5 pixels right grows the x scale by 5; its release is no click.
    view.Reset();
    Press(465, 115, {700, 400});
    EXPECT_TRUE(pointer.zoomDrag);
    // The two moves together make 5 pixels, so x goes from 3 to 8; y keeps 3 because the row never
    // changes.
    Drag({701, 400});
    EXPECT_TRUE(Drag({705, 400}).replotDots);
    EXPECT_EQ(view.scaleX, 8);
    EXPECT_EQ(view.scaleY, 3);
    const ToolPointer::ReleasePlan release = pointer.LeftRelease(view, 470, 115);
    EXPECT_TRUE(release.refreshAfterDrag);
    EXPECT_FALSE(release.zoomClicked);
    // A click on release would have made this 9.
    EXPECT_EQ(view.scaleX, 8);
}

TEST_F(ToolPointerFixture, WithoutZoomClicksAZoomPressOnlyDrags) {
    ToolPointer dragsOnly{false};
    dragsOnly.shape = SkinCursor::Magnifier;
    dragsOnly.StartLeftPress(465, 115, {});
    dragsOnly.TakeLeftPress(465, 115, true, PlotTool::Zoom);
    const ToolPointer::ReleasePlan release = dragsOnly.LeftRelease(view, 465, 115);
    EXPECT_TRUE(release.refreshAfterDrag);
    EXPECT_FALSE(release.zoomClicked);
    // A zoom click would have given 4.
    EXPECT_EQ(view.scaleX, 3);
    EXPECT_EQ(view.originX, 125);
}

TEST_F(ToolPointerFixture, NoPlotNoPlotPress) {
    tool = PlotTool::Pan;
    pointer.StartLeftPress(450, 100, {});
    const ToolPointer::PressPlan plan = pointer.TakeLeftPress(450, 100, false, PlotTool::Pan);
    EXPECT_FALSE(plan.plotTool);
    EXPECT_FALSE(pointer.panning);
    // With no plot shown, a press inside the plot's area falls back to a button press, even though
    // the pan tool is passed in.
    EXPECT_TRUE(pointer.buttonPress);
}

TEST(PointerShapeAt, FollowsTheRegions) {
    // The plot's area includes its corner pixels (340, 40) and (589, 189). An inactive window
    // shows the move arrow even at x = 280, where an active one shows the plain arrow, and shows
    // no tool over the plot.
    struct Case {
        int x, y;
        bool plotShown, inactive;
        SkinCursor shape;
    } const cases[] = {
        {100, 5, true, false, SkinCursor::MoveArrow},
        {17, 5, true, false, SkinCursor::MoveArrow},
        {16, 5, true, false, SkinCursor::Arrow},
        {280, 5, true, false, SkinCursor::Arrow},
        {340, 40, true, false, SkinCursor::Magnifier},
        {589, 189, true, false, SkinCursor::Magnifier},
        {590, 100, true, false, SkinCursor::Arrow},
        {450, 100, false, false, SkinCursor::Arrow},
        {280, 5, true, true, SkinCursor::MoveArrow},
        {450, 100, true, true, SkinCursor::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(PointerShapeAt(c.x, c.y, PlotTool::Zoom, c.plotShown, c.inactive), c.shape);
    }
}

} // namespace
