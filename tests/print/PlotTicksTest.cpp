// Round ticks and their labels, the one rule of the windows' plots and the handouts.
#include "print/PlotTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

bool IsRoundStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
           std::fabs(mantissa - 5) < 1e-9;
}

// The number a label says, in either format.
double ReadLabel(const std::string& label) {
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(label.data(), label.data() + label.size(), value);
    return value;
}

TEST(PlotTicks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double span;
        int maxTicks;
        double step;
    } cases[] = {
        {20, 10, 2}, {20, 4, 5},        {100, 10, 10}, {1, 8, 0.2},
        {7, 10, 1},  {0.003, 5, 0.001}, {2e9, 5, 5e8}, {20, 1, 20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TickStep(c.span, c.maxTicks), c.step) << c.span << " / " << c.maxTicks;
    EXPECT_DOUBLE_EQ(NextTickStep(0.2), 0.5);
    EXPECT_DOUBLE_EQ(NextTickStep(5), 10);
    EXPECT_DOUBLE_EQ(NextTickStep(10), 20);
    EXPECT_EQ(TickValues(-10.5, 10, 5), (std::vector<double>{-10, -5, 0, 5, 10}));
}

// Many ranges, from a view a few millionths wide to one of 10^15, near zero and far from it:
// round steps, at most the ticks asked for and at least one, each inside the range and a step
// apart, labels that tell them apart, say their values and share one format.
TEST(PlotTicks, ManyRanges) {
    const struct {
        double min;
        double max;
    } ranges[] = {
        {-41.3, 41.7},        {-10, 10},           {0, 1},        {-0.004, 0.0011},
        {2.999999, 3.000004}, {1e8, 1e8 + 250},    {-5e14, 5e14}, {-2.5e11, -1e9},
        {123456.7, 123461.2}, {-1e-7, 3e-7},       {0.1, 0.9},    {-7.5e10, 7.5e10},
        {4e17, 4e17 + 1e12},  {-3.3e-12, 1.1e-11},
    };
    for (const auto& range : ranges) {
        for (int maxTicks : {3, 5, 8}) {
            SCOPED_TRACE(std::to_string(range.min) + " .. " + std::to_string(range.max) + " / " +
                         std::to_string(maxTicks));
            const double step = TickStep(range.max - range.min, maxTicks);
            EXPECT_TRUE(IsRoundStep(step)) << step;
            const std::vector<double> ticks = TickValues(range.min, range.max, step);
            ASSERT_GE(ticks.size(), 1u);
            EXPECT_LE(ticks.size(), static_cast<std::size_t>(maxTicks) + 1);
            for (std::size_t i = 0; i < ticks.size(); ++i) {
                EXPECT_GE(ticks[i], range.min - step * 1e-6);
                EXPECT_LE(ticks[i], range.max + step * 1e-6);
                if (i > 0) {
                    EXPECT_NEAR(ticks[i] - ticks[i - 1], step, step * 1e-6);
                }
            }
            const std::vector<std::string> labels = AxisLabels(ticks, step);
            ASSERT_EQ(labels.size(), ticks.size());
            std::size_t exponents = 0;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_NEAR(ReadLabel(labels[i]), ticks[i], step * 1e-6) << labels[i];
                EXPECT_LE(labels[i].size(), 16u) << labels[i];
                if (i > 0) {
                    EXPECT_NE(labels[i], labels[i - 1]);
                }
                exponents += labels[i].find('e') != std::string::npos;
            }
            const std::size_t zeros = static_cast<std::size_t>(
                std::count(labels.begin(), labels.end(), std::string("0")));
            EXPECT_TRUE(exponents == 0 || exponents + zeros == labels.size())
                << labels.front() << " .. " << labels.back();
        }
    }
}

TEST(PlotTicks, OneFormatPerAxis) {
    const struct {
        std::vector<double> values;
        double step;
        std::vector<std::string> labels;
    } cases[] = {
        {{-2, -1, 0, 1}, 1, {"-2", "-1", "0", "1"}},
        {{-0.5, 0, 0.5, 1}, 0.5, {"-.5", "0", ".5", "1"}},
        {{-1e-17, 0.30000000000000004}, 0.1, {"0", ".3"}},
        {{5e8, 1e9}, 5e8, {"500000000", "1000000000"}},
        {{1e-8, 3e-8}, 1e-8, {".00000001", ".00000003"}},
        // 10^11 has more whole digits than the program writes: the whole axis in exponents.
        {{0, 5e10, 1e11}, 5e10, {"0", "5e10", "1e11"}},
        {{-1.5e-12, 0, 5e-13}, 5e-13, {"-1.5e-12", "0", "5e-13"}},
        {{123456.5, 123457}, 0.5, {"123456.5", "123457"}},
        {{4e17, 4.0000005e17}, 5e10, {"4e17", "4.0000005e17"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AxisLabels(c.values, c.step), c.labels) << c.labels.front();
}

// A range that is empty, not finite or far too wide for its step gives no ticks, and labels
// never come from a step that is not a number.
TEST(PlotTicks, DegenerateRangesGiveNoTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(TickStep(0, 5), 1);
    EXPECT_DOUBLE_EQ(TickStep(inf, 5), 1);
    EXPECT_DOUBLE_EQ(TickStep(nan, 5), 1);
    EXPECT_TRUE(TickValues(3, 3, 1).empty());
    EXPECT_TRUE(TickValues(4, 3, 1).empty());
    EXPECT_TRUE(TickValues(-inf, inf, 1).empty());
    EXPECT_TRUE(TickValues(nan, 1, 1).empty());
    EXPECT_TRUE(TickValues(-1e300, 1e300, 1).empty());
    EXPECT_TRUE(TickValues(0, 10, 0).empty());
    EXPECT_EQ(TickValues(-1e300, 1e300, TickStep(2e300, 5)).size(), 5u);
    EXPECT_EQ(AxisLabels({1, 2}, nan), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(AxisLabels({}, 1), std::vector<std::string>{});
}

} // namespace
