// The solver window's rules without a screen: fields and activation, the function pipeline,
// the pointer and button state, the readout's selection and the stepped sizes.
#include "expr/Evaluator.h"
#include "solver/ReadoutSelection.h"
#include "solver/SolverFields.h"
#include "solver/SolverFunction.h"
#include "solver/SolverPointer.h"
#include "solver/SteppedResize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// --- stepped sizes

TEST(SteppedResize, SquareStepsThenPixelStepsWithTheTurningSizeTwice) {
    // 300 -> 600: 1, 4, ..., 289 pixels out, then 289 again and one by one to 300.
    std::vector<int> expected;
    // 17 is the last step because 17 * 17 = 289 still fits in the distance of 300, while 18 * 18 =
    // 324 would overshoot.
    for (int k = 1; k <= 17; ++k)
        expected.push_back(300 + k * k);
    // Starts again at 300 + 289 = 589, the size the squares ended on, which gives the repeated
    // entry. With 17 squares and 12 single steps the list has 29 sizes.
    for (int w = 589; w <= 600; ++w)
        expected.push_back(w);
    EXPECT_EQ(SteppedSizes(300, 600), expected);

    // Shrinking mirrors it; a distance that is a square ends on its last square twice.
    const std::vector<int> down = SteppedSizes(200, 15);
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.front(), 199);
    // The distance is 185, so the squares end at 13 * 13 = 169. Index 12 is that thirteenth
    // square, size 31, and index 13 is the first single step, which repeats it.
    EXPECT_EQ(down[12], 200 - 169);
    EXPECT_EQ(down[13], 200 - 169);
    EXPECT_EQ(down.back(), 15);
    // The distance 4 is itself a square: 1 and 4 pixels out give 11 and 14, then the single steps
    // begin and end at 14.
    EXPECT_EQ(SteppedSizes(10, 14), (std::vector<int>{11, 14, 14}));
    EXPECT_TRUE(SteppedSizes(200, 200).empty());
}

// Each stage changes one dimension while the other stays fixed. Expanding takes the 29 width steps
// at height 200 and then 19 height steps at width 600; collapsing runs the heights first, so its
// order is not the expansion read backwards.
TEST(SteppedResize, ExpandWidensFirstAndCollapseLowersFirst) {
    const std::vector<ResizeStep> expand = ExpandSteps();
    const std::vector<int> widths = SteppedSizes(300, 600);
    const std::vector<int> heights = SteppedSizes(200, 400);
    ASSERT_EQ(expand.size(), widths.size() + heights.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        EXPECT_EQ(expand[i].size, (Size{widths[i], 200}));
    for (std::size_t i = 0; i < heights.size(); ++i)
        EXPECT_EQ(expand[widths.size() + i].size, (Size{600, heights[i]}));
    EXPECT_EQ(expand.back().size, (Size{600, 400}));

    const std::vector<ResizeStep> collapse = CollapseSteps();
    ASSERT_EQ(collapse.size(), expand.size());
    EXPECT_EQ(collapse.front().size, (Size{600, 399}));
    // The height stage from 400 to 200 has as many steps as the one from 200 to 400, so this index
    // is the first width step, already at the final height.
    EXPECT_EQ(collapse[heights.size()].size, (Size{599, 200}));
    EXPECT_EQ(collapse.back().size, (Size{300, 200}));
    for (const ResizeStep& step : expand)
        EXPECT_FALSE(step.pause);
}

// The flag tells whether the window is expanded. If so, rolling up goes through the 48 collapse
// steps before the 30 steps down to the strip, and rolling down ends expanded again.
TEST(SteppedResize, RollingCollapsesFirstAndPausesOnlyOnTheStripStage) {
    const std::vector<ResizeStep> collapse = CollapseSteps();
    const std::vector<int> strip = SteppedSizes(200, 15);

    const std::vector<ResizeStep> up = RollUpSteps(true);
    ASSERT_EQ(up.size(), collapse.size() + strip.size());
    for (std::size_t i = 0; i < collapse.size(); ++i) {
        EXPECT_EQ(up[i].size, collapse[i].size);
        EXPECT_FALSE(up[i].pause);
    }
    for (std::size_t i = 0; i < strip.size(); ++i) {
        EXPECT_EQ(up[collapse.size() + i].size, (Size{300, strip[i]}));
        EXPECT_TRUE(up[collapse.size() + i].pause);
    }
    EXPECT_EQ(RollUpSteps(false).size(), strip.size());
    EXPECT_EQ(RollUpSteps(false).back().size, (Size{300, 15}));

    const std::vector<ResizeStep> down = RollDownSteps(true);
    EXPECT_EQ(down.front().size, (Size{300, 16}));
    // Skips the 30 steps from height 15 to 200 and lands on the first widening step, so the window
    // must have its full collapsed height before it gets wider.
    EXPECT_EQ(down[SteppedSizes(15, 200).size()].size, (Size{301, 200}));
    EXPECT_EQ(down.back().size, (Size{600, 400}));
    EXPECT_EQ(RollDownSteps(false).back().size, (Size{300, 200}));
}

// --- fields

TEST(SolverFields, StartsFromTheDefaults) {
    const SolverFields fields;
    EXPECT_EQ(fields.firstLimitText, "0");
    EXPECT_EQ(fields.secondLimitText, "0");
    EXPECT_EQ(fields.toleranceText, "0.000001");
    EXPECT_EQ(fields.method, RootMethod::NewtonRaphson);
    EXPECT_EQ(fields.tool, PlotTool::Mark);
    EXPECT_FALSE(fields.expanded || fields.rolled || fields.inactive || fields.skipClick ||
                 fields.bandShown);
}

TEST(SolverFields, LimitsReadAsLeadingNumbers) {
    SolverFields fields;
    // Leading spaces are skipped and reading stops at the first character that cannot continue the
    // number: "-2.5e1" gives -25 and "abc" is ignored.
    fields.firstLimitText = "  -2.5e1abc";
    // No number at the start reads as 0; names of constants are not evaluated here.
    fields.secondLimitText = "pi";
    fields.ReadLimits();
    EXPECT_EQ(fields.a, -25);
    EXPECT_EQ(fields.b, 0);
    // The text is copied as typed, spaces and trailing letters included, and b follows at once
    // without another ReadLimits.
    fields.CopyFirstLimitToSecond();
    EXPECT_EQ(fields.secondLimitText, "  -2.5e1abc");
    EXPECT_EQ(fields.b, -25);
    EXPECT_TRUE(SolverFields::UsesOnePoint(RootMethod::NewtonRaphson));
    EXPECT_TRUE(SolverFields::UsesOnePoint(RootMethod::FixedPoint));
    EXPECT_FALSE(SolverFields::UsesOnePoint(RootMethod::Secant));
}

// Deactivating arms skipClick. Activation by a click leaves it armed, so that the press which
// brought the window forward is dropped by the pointer code; any other activation clears it, or
// the next real click would be lost.
TEST(SolverFields, ActivationByClickKeepsTheSkipAndTitleRowsFollowTheState) {
    SolverFields fields;
    fields.Deactivate();
    EXPECT_TRUE(fields.inactive);
    EXPECT_TRUE(fields.skipClick);
    EXPECT_EQ(fields.TitleRow(), 16);
    fields.Activate(true);
    EXPECT_FALSE(fields.inactive);
    EXPECT_TRUE(fields.skipClick);
    EXPECT_EQ(fields.TitleRow(), 0);
    fields.Deactivate();
    fields.Activate(false);
    EXPECT_FALSE(fields.skipClick);
    fields.rolled = true;
    // The rows are offsets 16 apart: inactive adds 16 and rolled adds 32, so a rolled inactive
    // window gets 48.
    EXPECT_EQ(fields.TitleRow(), 32);
    fields.inactive = true;
    EXPECT_EQ(fields.TitleRow(), 48);
}

// --- the function pipeline

TEST(SolverFunction, RefusedTextsInvalidateOnceAndKeepNoTreesInUse) {
    SolverFunction function;
    // A new object counts as invalid, so a refused first text is no change and reports
    // StillInvalid rather than BecameInvalid.
    EXPECT_EQ(function.Update("x^"), SolverFunction::Change::StillInvalid);
    EXPECT_EQ(function.F(), nullptr);
    EXPECT_EQ(function.FProgram(), nullptr);
    EXPECT_EQ(function.NewtonProgram(), nullptr);

    // "3x" is read as a product. At 4, f is 16 - 12 = 4 and f' is 2 * 4 - 3 = 5, and the trees and
    // the compiled programs must agree on both.
    EXPECT_EQ(function.Update("x^2-3x"), SolverFunction::Change::Accepted);
    ASSERT_NE(function.F(), nullptr);
    ASSERT_NE(function.Derivative(), nullptr);
    EXPECT_DOUBLE_EQ(EvaluateAt(*function.F(), 4), 4);
    EXPECT_DOUBLE_EQ(EvaluateAt(*function.Derivative(), 4), 5);
    ASSERT_NE(function.DerivativeProgram(), nullptr);
    EXPECT_DOUBLE_EQ(function.FProgram()->Evaluate(4), 4);
    EXPECT_DOUBLE_EQ(function.DerivativeProgram()->Evaluate(4), 5);

    // Only the step from valid to invalid reports BecameInvalid. The trees and programs of the
    // last good text are dropped then, so pointers taken earlier must not be kept across an
    // Update.
    EXPECT_EQ(function.Update("x^2-3x+"), SolverFunction::Change::BecameInvalid);
    EXPECT_FALSE(function.Valid());
    EXPECT_EQ(function.F(), nullptr);
    EXPECT_EQ(function.Derivative(), nullptr);
    EXPECT_EQ(function.DerivativeProgram(), nullptr);
    EXPECT_EQ(function.Update("x^2-3x+("), SolverFunction::Change::StillInvalid);
}

// The f' shown is the one Newton-Raphson steps with, in either unit; switching the unit
// compiles f and f' again, and an invalid text stays invalid.
TEST(SolverFunction, FAndTheFPrimeShownFollowTheAngleUnit) {
    const double pi = std::acos(-1.0);
    SolverFunction function;
    ASSERT_EQ(function.Update("cos(x)-x"), SolverFunction::Change::Accepted);
    // Compares pointers, not values: both accessors hand out the same compiled program, so the two
    // cannot drift apart.
    EXPECT_EQ(function.NewtonProgram(), function.DerivativeProgram());
    // d/dx cos(x degrees) - x = -pi/180 sin(x degrees) - 1.
    EXPECT_NEAR(EvaluateAt(*function.Derivative(), 90), -pi / 180 - 1, 1e-12);
    // Degrees is the starting unit, so cos(90) is 0 and f is 0 - 90.
    EXPECT_NEAR(function.FProgram()->Evaluate(90), -90, 1e-12);

    function.SetAngleUnit(AngleUnit::Radians);
    EXPECT_EQ(function.Unit(), AngleUnit::Radians);
    EXPECT_EQ(function.FProgram()->Unit(), AngleUnit::Radians);
    EXPECT_NEAR(function.FProgram()->Evaluate(pi), -1 - pi, 1e-12);
    // In radians f' is -sin(x) - 1, which at pi / 2 is -2.
    EXPECT_NEAR(function.DerivativeProgram()->Evaluate(pi / 2), -2, 1e-12);
    // The tree holds no unit when evaluated, so the caller passes it; the compiled program carries
    // its own.
    EXPECT_NEAR(EvaluateAt(*function.Derivative(), pi / 2, AngleUnit::Radians), -2, 1e-12);
    // A new text keeps the unit.
    ASSERT_EQ(function.Update("sen x"), SolverFunction::Change::Accepted);
    // The derivative of the sine is cos(0) = 1 in radians. Had the new text reset the unit to
    // degrees, it would be pi / 180.
    EXPECT_NEAR(function.NewtonProgram()->Evaluate(0), 1, 1e-12);

    ASSERT_EQ(function.Update("sen("), SolverFunction::Change::BecameInvalid);
    // The unit can be switched while there is nothing to compile. It is remembered for the next
    // accepted text, which the slope of pi / 180 at 0 confirms below.
    function.SetAngleUnit(AngleUnit::Degrees);
    EXPECT_FALSE(function.Valid());
    EXPECT_EQ(function.FProgram(), nullptr);
    ASSERT_EQ(function.Update("sen(x)"), SolverFunction::Change::Accepted);
    EXPECT_NEAR(function.NewtonProgram()->Evaluate(0), pi / 180, 1e-12);
}

// --- pointer and buttons

struct PointerFixture : ::testing::Test {
    SolverFields fields;
    SolverPointer pointer;
    PlotView view;
    // Says that a valid function is present; without one the pointer gives no readout.
    PointerContext valid{true};

    // The plot positions used here, such as x = 450, lie beyond the collapsed width of 300, so the
    // window has to be expanded.
    void SetUp() override { fields.expanded = true; }

    // A move with no button over (x, y), which sets the pointer kind as the window does.
    SolverPointer::MovePlan Hover(int x, int y, Point screen = {}) {
        SolverPointer::MovePlan plan =
            pointer.Move(fields, valid, view, x, y, screen, false, false, false);
        // Presses act on this stored shape and not on fields.tool, so a test must hover over a
        // spot before pressing there, or the press uses the shape left by an earlier move.
        if (plan.hover)
            pointer.shape = pointer.ShapeAt(fields, x, y);
        return plan;
    }
    // Moves with the left button held and leaves the shape alone, so a drag keeps the tool it
    // started with.
    SolverPointer::MovePlan Drag(int x, int y, Point screen, bool ctrl = false) {
        return pointer.Move(fields, valid, view, x, y, screen, true, false, ctrl);
    }
};

TEST_F(PointerFixture, InactiveWindowAndActivatingClickDoNothingElse) {
    fields.inactive = true;
    EXPECT_TRUE(pointer.LeftPress(fields, valid, 200, 130, {}).stopped);
    EXPECT_FALSE(pointer.buttonPress);

    fields.inactive = false;
    fields.skipClick = true;
    EXPECT_TRUE(pointer.LeftPress(fields, valid, 200, 130, {}).stopped);
    // The skipped press uses up the flag, so exactly one press is lost and the same press repeated
    // below goes through.
    EXPECT_FALSE(fields.skipClick);
    const SolverPointer::LeftPressPlan next = pointer.LeftPress(fields, valid, 200, 130, {});
    EXPECT_FALSE(next.stopped);
    EXPECT_TRUE(next.trackButtons);
    EXPECT_TRUE(pointer.buttonPress);

    // The right button uses up the same flag, whichever button activated the window.
    fields.skipClick = true;
    EXPECT_TRUE(pointer.RightPress(fields, valid, 450, 100, {}).stopped);
    EXPECT_FALSE(fields.skipClick);
}

TEST_F(PointerFixture, DoubleClickOnTheStripRollsElsewhereItPresses) {
    EXPECT_EQ(pointer.LeftDoubleClick(fields, 100, 5), SolverPointer::DoubleClick::Roll);
    // Rolling must not leave a title drag running, or the next move would take the window along.
    EXPECT_FALSE(pointer.titleDrag);
    // At the same height as the strip, but at a spot where an active window shows the plain arrow
    // instead of the move arrow, so it counts as an ordinary press.
    EXPECT_EQ(pointer.LeftDoubleClick(fields, 280, 5), SolverPointer::DoubleClick::Press);
    EXPECT_EQ(pointer.LeftDoubleClick(fields, 100, 50), SolverPointer::DoubleClick::Press);
    // The pending skip wins even over a double click on the strip.
    fields.skipClick = true;
    EXPECT_EQ(pointer.LeftDoubleClick(fields, 100, 5), SolverPointer::DoubleClick::Stop);
}

TEST_F(PointerFixture, IntervalToolReadsOutInsideThePlotAndSelectsWhileHeld) {
    EXPECT_EQ(Hover(450, 100).readout, SolverPointer::MovePlan::Readout::Show);
    EXPECT_EQ(Hover(300, 100).readout, SolverPointer::MovePlan::Readout::Clear);
    EXPECT_EQ(Hover(340, 100).readout, SolverPointer::MovePlan::Readout::Clear);
    // The previous hover ended outside the plot, so the pointer is brought back to get the
    // crosshair that the press below depends on.
    Hover(450, 100);
    ASSERT_EQ(pointer.shape, SkinCursor::Crosshair);

    EXPECT_TRUE(pointer.LeftPress(fields, valid, 450, 100, {}).readout);
    EXPECT_TRUE(pointer.selectionDrag);
    // Outside the area the drag still reads out.
    EXPECT_EQ(Drag(600, 100, {}).readout, SolverPointer::MovePlan::Readout::Show);
    pointer.LeftRelease(view, 600, 100);
    EXPECT_FALSE(pointer.selectionDrag);

    const PointerContext invalid{false};
    EXPECT_FALSE(pointer.LeftPress(fields, invalid, 450, 100, {}).readout);
    // With no valid function the move asks for None rather than Clear, even inside the plot.
    EXPECT_EQ(pointer.Move(fields, invalid, view, 450, 100, {}, false, false, false).readout,
              SolverPointer::MovePlan::Readout::None);
}

TEST_F(PointerFixture, PressesActWithTheToolThePointerShows) {
    // The field says zoom, but the pointer still shows the interval tool's crosshair.
    Hover(450, 100);
    // Changes the tool without a move, so the stored shape is out of step with the field until the
    // next hover.
    fields.tool = PlotTool::Zoom;
    pointer.LeftPress(fields, valid, 450, 100, {});
    EXPECT_TRUE(pointer.selectionDrag);
    EXPECT_FALSE(pointer.zoomDrag);
    pointer.LeftRelease(view, 450, 100);

    Hover(450, 100);
    ASSERT_EQ(pointer.shape, SkinCursor::Magnifier);
    pointer.LeftPress(fields, valid, 450, 100, {});
    EXPECT_TRUE(pointer.zoomDrag);
    // Pressed and released at the same point, the zoom tool reports a click.
    EXPECT_TRUE(pointer.LeftRelease(view, 450, 100).zoomClicked);
}

TEST_F(PointerFixture, InactiveWindowShowsTheMoveArrowOverItsWholeStripAndNoTool) {
    fields.tool = PlotTool::Zoom;
    EXPECT_EQ(pointer.ShapeAt(fields, 280, 5), SkinCursor::Arrow);
    EXPECT_EQ(pointer.ShapeAt(fields, 450, 100), SkinCursor::Magnifier);
    fields.inactive = true;
    // At x = 280 an active window shows the plain arrow; once inactive, the move arrow covers that
    // spot too, and the plot no longer shows the magnifier.
    EXPECT_EQ(pointer.ShapeAt(fields, 280, 5), SkinCursor::MoveArrow);
    EXPECT_EQ(pointer.ShapeAt(fields, 450, 100), SkinCursor::Arrow);
}

// --- the readout's selection

TEST(ReadoutSelection, OnePointMethodsMoveBothLimits) {
    SolverFields fields;
    fields.bandShown = true;
    const PointerReadout readout{2.5, "2.5", "6.25"};
    // The three flags are selection drag, left button and right button. The default method,
    // Newton-Raphson, works from one point, so either limit's move sets both.
    const ReadoutSelection plan = ApplyReadout(fields, readout, true, true, false);
    EXPECT_EQ(fields.pointerXText, "2.5");
    EXPECT_EQ(fields.pointerYText, "6.25");
    EXPECT_EQ(fields.firstLimitText, "2.5");
    EXPECT_EQ(fields.secondLimitText, "2.5");
    EXPECT_EQ(fields.a, 2.5);
    EXPECT_EQ(fields.b, 2.5);
    // Both limits are now equal and leave no interval to mark, so the band is dropped and the
    // whole window repainted instead of a strip inverted.
    EXPECT_TRUE(plan.repaintWindow);
    EXPECT_FALSE(plan.invertStrip);
    EXPECT_FALSE(fields.bandShown);
}

TEST(ReadoutSelection, TwoPointMethodsMoveTheHeldButtonsLimitByAStrip) {
    SolverFields fields;
    fields.method = RootMethod::Bisection;
    fields.a = 1;
    fields.b = 4;
    // The right button moves the second limit from 4 to 7, so only the strip between these two
    // values has to be inverted to extend the band from [1, 4] to [1, 7].
    const ReadoutSelection right = ApplyReadout(fields, {7, "7", "- - - - -"}, true, false, true);
    EXPECT_EQ(fields.secondLimitText, "7");
    // Still the default text although a was set to 1, which shows that the limit not being moved
    // is never rewritten.
    EXPECT_EQ(fields.firstLimitText, "0");
    EXPECT_EQ(fields.b, 7);
    EXPECT_EQ(fields.a, 1);
    EXPECT_TRUE(right.invertStrip);
    EXPECT_EQ(right.stripFrom, 4);
    EXPECT_EQ(right.stripTo, 7);

    // Without a selection drag only the texts change.
    const ReadoutSelection hover = ApplyReadout(fields, {3, "3", "9"}, false, true, false);
    EXPECT_FALSE(hover.invertStrip || hover.repaintWindow);
    EXPECT_EQ(fields.a, 1);
    EXPECT_EQ(fields.pointerXText, "3");
}

// A new f shows at the x the readout showed; no f clears it, and then nothing comes back by
// itself; without a readout a new f shows none.
TEST(ReadoutSelection, TheReadoutFollowsTheFunction) {
    SolverFields fields;
    SolverFunction function;
    const PlotView view;
    ASSERT_EQ(function.Update("x^2"), SolverFunction::Change::Accepted);
    ReadoutFollowsFunction(fields, view, function.FProgram());
    EXPECT_EQ(fields.pointerYText, "");
    // Columns count from the y axis here: column 6 at the default 3 pixels per unit is x = 2, and
    // f is 4.
    ApplyReadout(fields, ReadoutAtColumn(view, *function.FProgram(), 6), false, false, false);
    EXPECT_EQ(fields.pointerYText, "4");
    ASSERT_EQ(function.Update("x^3"), SolverFunction::Change::Accepted);
    ReadoutFollowsFunction(fields, view, function.FProgram());
    // The x stays at 2 while y is computed afresh, 2 * 2 * 2 = 8.
    EXPECT_EQ(fields.pointerXText, "2");
    EXPECT_EQ(fields.pointerYText, "8");
    ReadoutFollowsFunction(fields, view, nullptr);
    EXPECT_EQ(fields.pointerXText, "");
    EXPECT_EQ(fields.pointerYText, "");
    // The empty pointer texts are what marks the absence of a readout, so a valid program alone
    // does not bring one back; it takes another ApplyReadout.
    ReadoutFollowsFunction(fields, view, function.FProgram());
    EXPECT_EQ(fields.pointerYText, "");
}

} // namespace
