// Where the plot's numbers go: round ticks spaced so that labels never touch, beside their axes
// or the area's edges, wholly inside the area, following the view.
#include "tool/PlotTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace {

constexpr int kTextHeight = 12;

// Six pixels a character, as a small sans-serif's digits take.
int Width(std::string_view text) {
    return 6 * static_cast<int>(text.size());
}

PlotTicks Ticks(const PlotView& view) {
    return LayOutTicks(view, Width, kTextHeight);
}

double Read(const std::string& label) {
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(label.data(), label.data() + label.size(), value);
    return value;
}

// The x labels share one row, beside the (clamped) x axis.
bool IsXLabel(const TickLabel& label, const PlotView& view) {
    const int axisRow =
        std::clamp(PlotArea::kTop + view.originY, PlotArea::kTop, PlotArea::kBottom);
    return label.top == axisRow + 3 || label.top == axisRow - 3 - kTextHeight + 1;
}

// What every layout keeps to, whatever the view.
void ExpectSound(const PlotView& view) {
    const PlotTicks ticks = Ticks(view);
    for (std::size_t i = 0; i < ticks.labels.size(); ++i) {
        const TickLabel& a = ticks.labels[i];
        SCOPED_TRACE(a.text);
        EXPECT_EQ(a.width, Width(a.text));
        EXPECT_GT(a.left, PlotArea::kLeft);
        EXPECT_LT(a.left + a.width - 1, PlotArea::kRight);
        EXPECT_GT(a.top, PlotArea::kTop);
        EXPECT_LT(a.top + kTextHeight - 1, PlotArea::kBottom);
        EXPECT_TRUE(std::isfinite(Read(a.text)));
        for (std::size_t j = 0; j < i; ++j) {
            const TickLabel& b = ticks.labels[j];
            const bool apart = a.left + a.width + 2 <= b.left || b.left + b.width + 2 <= a.left ||
                               a.top + kTextHeight + 2 <= b.top || b.top + kTextHeight + 2 <= a.top;
            EXPECT_TRUE(apart) << a.text << " touches " << b.text;
        }
    }
    for (const TickMark& mark : ticks.marks) {
        EXPECT_GT(std::min(mark.x0, mark.x1), PlotArea::kLeft);
        EXPECT_LT(std::max(mark.x0, mark.x1), PlotArea::kRight);
        EXPECT_GT(std::min(mark.y0, mark.y1), PlotArea::kTop);
        EXPECT_LT(std::max(mark.y0, mark.y1), PlotArea::kBottom);
    }
}

TEST(PlotTicksTest, DefaultViewNumbersBothAxesAroundTheOrigin) {
    const PlotView view; // three pixels a unit, the origin at (465, 115)
    const PlotTicks ticks = Ticks(view);
    EXPECT_DOUBLE_EQ(ticks.xStep, 20);
    EXPECT_DOUBLE_EQ(ticks.yStep, 10);
    std::map<std::string, TickLabel> xLabels;
    std::map<std::string, TickLabel> yLabels;
    for (const TickLabel& label : ticks.labels)
        (IsXLabel(label, view) ? xLabels : yLabels)[label.text] = label;
    // x: -20 and 20 centred 60 pixels from the y axis under the x axis (row 115); 0 beside the
    // y axis. -40 and 40 would not fit whole.
    for (const auto& [text, label] : xLabels)
        EXPECT_EQ(label.top, 118) << text;
    ASSERT_EQ(xLabels.size(), 3u);
    EXPECT_EQ(xLabels["-20"].left, 405 - 9);
    EXPECT_EQ(xLabels["20"].left, 525 - 6);
    EXPECT_EQ(xLabels["0"].left, 468);
    // y: right of the y axis, centred on their rows; 0 is not repeated on the y axis.
    ASSERT_EQ(yLabels.size(), 4u);
    EXPECT_EQ(yLabels["10"].left, 468);
    EXPECT_EQ(yLabels["10"].top, 85 - 6);
    EXPECT_EQ(yLabels["-10"].top, 145 - 6);
    EXPECT_EQ(yLabels["-20"].top, 175 - 6);
    EXPECT_EQ(yLabels["20"].top, 55 - 6);
    // The x axis's marks cross it, 5 pixels each; the y axis's stand on the side away from
    // their labels, so none reads as a minus sign; none at the origin.
    EXPECT_NE(std::find(ticks.marks.begin(), ticks.marks.end(), TickMark{525, 113, 525, 117}),
              ticks.marks.end());
    EXPECT_NE(std::find(ticks.marks.begin(), ticks.marks.end(), TickMark{463, 85, 465, 85}),
              ticks.marks.end());
    for (const TickMark& mark : ticks.marks) {
        if (mark.y0 == mark.y1) {
            EXPECT_LT(std::max(mark.x0, mark.x1), yLabels["10"].left - 1);
        }
    }
    ExpectSound(view);
}

// A pan step of 10 pixels moves every mark and every label that stays by exactly 10 pixels, as
// it moves the curve.
TEST(PlotTicksTest, TicksFollowAPanStep) {
    PlotView view;
    view.scaleX = -7; // seven units a pixel
    const PlotTicks before = Ticks(view);
    int anchorX = 0;
    int anchorY = 0;
    ASSERT_TRUE(PanStep(view, anchorX, anchorY, 14, -12, false)); // 10 right, 10 up
    const PlotTicks after = Ticks(view);
    EXPECT_EQ(after.xStep, before.xStep);
    int followed = 0;
    for (const TickLabel& label : before.labels) {
        for (const TickLabel& moved : after.labels) {
            if (moved.text != label.text)
                continue;
            EXPECT_EQ(moved.left, label.left + 10) << label.text;
            EXPECT_EQ(moved.top, label.top - 10) << label.text;
            ++followed;
        }
    }
    EXPECT_GE(followed, 4);
    for (const TickMark& mark : before.marks) {
        const TickMark shifted{mark.x0 + 10, mark.y0 - 10, mark.x1 + 10, mark.y1 - 10};
        if (shifted.x0 > PlotArea::kLeft + 1 && shifted.x1 < PlotArea::kRight - 1 &&
            shifted.y0 > PlotArea::kTop + 1 && shifted.y1 < PlotArea::kBottom - 1) {
            EXPECT_NE(std::find(after.marks.begin(), after.marks.end(), shifted),
                      after.marks.end());
        }
    }
}

// Axes out of view run along the area's edges, and so do their numbers, on the inner side.
TEST(PlotTicksTest, NumbersOfAnAxisOutOfViewStayAtTheEdge) {
    const struct {
        int originX;
        int originY;
        bool xBelowTop;    // the x labels under the top edge
        bool yLeftOfRight; // the y labels left of the right edge
    } cases[] = {
        {-3000, -3000, true, false},
        {3000, -3000, true, true},
        {-3000, 3000, false, false},
        {3000, 3000, false, true},
    };
    for (const auto& c : cases) {
        PlotView view;
        view.originX = c.originX;
        view.originY = c.originY;
        const PlotTicks ticks = Ticks(view);
        int xLabels = 0;
        int yLabels = 0;
        for (const TickLabel& label : ticks.labels) {
            if (label.top == (c.xBelowTop ? 43 : 188 - 3 - kTextHeight + 1)) {
                ++xLabels;
                continue;
            }
            ++yLabels;
            if (c.yLeftOfRight)
                EXPECT_EQ(label.left + label.width - 1, 588 - 3) << label.text;
            else
                EXPECT_EQ(label.left, 343) << label.text;
        }
        EXPECT_GE(xLabels, 2) << c.originX << ", " << c.originY;
        EXPECT_GE(yLabels, 2) << c.originX << ", " << c.originY;
        ExpectSound(view);
    }
}

// Long negative numbers, the largest and smallest scales, origins panned far off: the labels
// stay whole, apart and readable; the x axis's labels share one format.
TEST(PlotTicksTest, ExtremeViewsStaySound) {
    const int scales[] = {1, 3, 50, 1000, 2000000000, -2, -250, -100000, -2000000000};
    const int origins[] = {0, 125, -5000, 40000, -2000000000, 2000000000};
    for (int scale : scales) {
        for (int origin : origins) {
            PlotView view;
            view.scaleX = view.scaleY = scale;
            view.originX = origin;
            view.originY = origin == 125 ? 75 : -origin;
            SCOPED_TRACE(std::to_string(scale) + " at " + std::to_string(origin));
            ExpectSound(view);
            const PlotTicks ticks = Ticks(view);
            std::size_t exponents = 0;
            std::size_t xLabels = 0;
            for (const TickLabel& label : ticks.labels) {
                if (!IsXLabel(label, view))
                    continue;
                ++xLabels;
                exponents += label.text.find('e') != std::string::npos;
            }
            EXPECT_TRUE(exponents == 0 || exponents == xLabels ||
                        exponents + 1 == xLabels); // "0" written plain
            EXPECT_GE(ticks.labels.size(), 2u);
        }
    }
}

// A label's place says its value: the x labels' centres lie on their ticks' columns.
TEST(PlotTicksTest, LabelsSitOnTheirValues) {
    PlotView view;
    view.scaleX = 40;
    view.originX = -3000; // x from 75 to 81.2
    for (const TickLabel& label : Ticks(view).labels) {
        if (!IsXLabel(label, view))
            continue;
        const double centre = label.left + label.width / 2;
        EXPECT_NEAR(view.XOfColumn(view.ColumnOfClientX(static_cast<int>(centre))),
                    Read(label.text), 1.0 / 40)
            << label.text;
    }
}

} // namespace
