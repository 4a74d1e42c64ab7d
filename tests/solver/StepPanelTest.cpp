// The band of the formula panel that shows the chosen row's worked step, with a font whose
// characters are all as wide as the text is high, half of it.
#include "solver/StepPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int HalfHeightPerByte(std::string_view text, int height) {
    return static_cast<int>(text.size()) * height / 2;
}

const Rect kArea = Rect::FromExclusive(10, 100, 130, 200); // 120 wide, 100 high

} // namespace

TEST(StepPanel, TheLargestHeightWhoseWrappedLinesFitTheBandUnderF) {
    // 20 bytes at 12 (6 a byte) are 120 wide: one line at the largest height.
    const StepPanel one = LayOutStepPanel("x1 = 1 - 2/3 = 0.333", kArea, HalfHeightPerByte);
    EXPECT_EQ(one.lines, std::vector<std::string>{"x1 = 1 - 2/3 = 0.333"});
    EXPECT_EQ(one.textHeight, kLargestStepHeight);
    EXPECT_EQ(one.band.bottom, kArea.bottom);
    EXPECT_EQ(one.band.top, kArea.bottom - (13 + 4));
    EXPECT_EQ(one.derivativeArea.top, kArea.top);
    EXPECT_EQ(one.derivativeArea.bottom, one.band.top);

    // Longer: wrapped at words, never wider than the area, never more than half of it high.
    const std::string longer(
        "x3 = x1 - f(x1)*(x2 - x1)/(f(x2) - f(x1)) = 1.333333333 - (-0.2222222222)*(1.428571429 "
        "- 1.333333333)/(0.0408163265 - (-0.2222222222)) = 1.413793103");
    const StepPanel wrapped = LayOutStepPanel(longer, kArea, HalfHeightPerByte);
    ASSERT_GT(wrapped.lines.size(), 1u);
    std::string joined;
    for (const std::string& line : wrapped.lines) {
        EXPECT_LE(HalfHeightPerByte(line, wrapped.textHeight), kArea.Width()) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, longer);
    EXPECT_LE(wrapped.band.Height(), kArea.Height() / 2);
    EXPECT_GE(wrapped.derivativeArea.Height(), kArea.Height() / 2);
}

TEST(StepPanel, NoStepOrOneThatCannotFitLeavesFItsWholeArea) {
    std::string manyWords;
    for (int i = 0; i < 400; ++i)
        manyWords += "ab ";
    // Nothing, one word wider than the area, more lines than half the area holds.
    for (const std::string& step : {std::string(), std::string(400, 'x'), manyWords}) {
        const StepPanel panel = LayOutStepPanel(step, kArea, HalfHeightPerByte);
        EXPECT_TRUE(panel.lines.empty());
        EXPECT_EQ(panel.derivativeArea, kArea);
    }
}
