// The plot's keys: which key does what, and that each moves the view exactly as the mouse's
// rule for the same pixels or click does.
#include "tool/PlotKeys.h"

#include <gtest/gtest.h>

namespace {

bool SameView(const PlotView& a, const PlotView& b) {
    return a.originX == b.originX && a.originY == b.originY && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY;
}

TEST(PlotKeysTest, PlansByKey) {
    struct Case {
        const char* name;
        PlotKeyStroke stroke;
        PlotKeyAction action;
        int dx;
        int dy;
    } cases[] = {
        {"Left", {PlotKey::Left}, PlotKeyAction::Pan, -10, 0},
        {"Right", {PlotKey::Right}, PlotKeyAction::Pan, 10, 0},
        {"Up", {PlotKey::Up}, PlotKeyAction::Pan, 0, -10},
        {"Down held", {PlotKey::Down, false, false, true}, PlotKeyAction::Pan, 0, 10},
        {"Ctrl+Left", {PlotKey::Left, true}, PlotKeyAction::Pan, -1, 0},
        {"Ctrl+Down", {PlotKey::Down, true}, PlotKeyAction::Pan, 0, 1},
        {"plus", {PlotKey::ZoomIn}, PlotKeyAction::ZoomIn, 0, 0},
        {"minus held", {PlotKey::ZoomOut, false, false, true}, PlotKeyAction::ZoomOut, 0, 0},
        {"zero", {PlotKey::Reset}, PlotKeyAction::Reset, 0, 0},
        {"Space", {PlotKey::Space}, PlotKeyAction::ActAtCentre, 0, 0},
        {"Space held acts once", {PlotKey::Space, false, false, true}, PlotKeyAction::None, 0, 0},
        {"Alt+0 is the window's", {PlotKey::Reset, false, true}, PlotKeyAction::None, 0, 0},
        {"arrow while the mouse drags",
         {PlotKey::Left, false, false, false, true},
         PlotKeyAction::None,
         0,
         0},
        {"plus while the mouse drags",
         {PlotKey::ZoomIn, false, false, false, true},
         PlotKeyAction::None,
         0,
         0},
        {"other key", {PlotKey::Other}, PlotKeyAction::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotKeyPlan plan = PlotKeyPlanOf(c.stroke);
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.dx, c.dx);
        EXPECT_EQ(plan.dy, c.dy);
    }
}

// Each arrow moves the view as a mouse pan of the same pixels the other way: the picture
// follows a drag, the view follows an arrow.
TEST(PlotKeysTest, ArrowsPanAsTheMouseDragsTheOtherWay) {
    const struct {
        PlotKey key;
        bool ctrl;
        int dragX;
        int dragY;
    } cases[] = {
        {PlotKey::Right, false, -10, 0}, {PlotKey::Left, false, 10, 0},
        {PlotKey::Down, false, 0, -10},  {PlotKey::Up, false, 0, 10},
        {PlotKey::Right, true, -1, 0},   {PlotKey::Up, true, 0, 1},
    };
    for (const auto& c : cases) {
        PlotView byKey;
        byKey.originX = 37; // off the default, so a reset would show
        PlotView byMouse = byKey;
        ASSERT_TRUE(ApplyPlotKeyPlan(byKey, PlotKeyPlanOf({c.key, c.ctrl})));
        int anchorX = 500;
        int anchorY = 100;
        ASSERT_TRUE(PanStep(byMouse, anchorX, anchorY, 500 + c.dragX, 100 + c.dragY, c.ctrl));
        EXPECT_TRUE(SameView(byKey, byMouse)) << byKey.originX << "," << byKey.originY;
    }
}

// + and - are zoom clicks at the area's centre: the levels ..., -2, 1, 2, ... and the origin
// kept, also where it lies away from the centre.
TEST(PlotKeysTest, ZoomKeysAreZoomClicksAtTheCentre) {
    PlotView byKey;
    byKey.originX = 64;
    byKey.originY = 20;
    PlotView byMouse = byKey;
    for (int step = 0; step < 4; ++step) {
        ApplyPlotKeyPlan(byKey, PlotKeyPlanOf({PlotKey::ZoomOut}));
        RecentreOn(byMouse, PlotArea::kCentreX, PlotArea::kCentreY);
        ZoomOut(byMouse);
        EXPECT_TRUE(SameView(byKey, byMouse));
    }
    EXPECT_EQ(byKey.scaleX, -3); // 3, 2, 1, -2, -3
    EXPECT_EQ(byKey.originX, 64);
    ApplyPlotKeyPlan(byKey, PlotKeyPlanOf({PlotKey::ZoomIn}));
    ApplyPlotKeyPlan(byKey, PlotKeyPlanOf({PlotKey::ZoomIn}));
    EXPECT_EQ(byKey.scaleY, 1); // -3, -2, 1
}

TEST(PlotKeysTest, OnlyPanAndZoomChangeTheViewHere) {
    PlotView view;
    view.originX = 3;
    for (PlotKeyAction action :
         {PlotKeyAction::None, PlotKeyAction::Reset, PlotKeyAction::ActAtCentre}) {
        EXPECT_FALSE(ApplyPlotKeyPlan(view, {action}));
        EXPECT_EQ(view.originX, 3);
    }
}

} // namespace
