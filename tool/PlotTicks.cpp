#include "tool/PlotTicks.h"

#include "print/PlotTicks.h"

#include <algorithm>
#include <cmath>

namespace {

// Inside the frame: the pixels ticks and labels may take.
constexpr int kInnerLeft = PlotArea::kLeft + 1;
constexpr int kInnerRight = PlotArea::kRight - 1;
constexpr int kInnerTop = PlotArea::kTop + 1;
constexpr int kInnerBottom = PlotArea::kBottom - 1;

// A tick's line reaches this far from its axis on each side.
constexpr int kMarkReach = 2;
// Pixels between an axis and its labels' cells.
constexpr int kLabelGap = 3;
// Pixels kept free between two labels of the x axis, and between any two labels.
constexpr int kXLabelSpace = 12;
constexpr int kLabelClearance = 2;
// The x axis starts looking for a step with a tick every this many pixels.
constexpr int kFirstXSpacing = 40;
// Widenings of the x step until its labels fit: each one 2 to 2.5 times wider.
constexpr int kMaxWidenings = 40;

// A client column or row worked out as a double, inside the area before it becomes an int.
bool Within(double at, int first, int last) {
    return at >= first && at <= last;
}

// Row and column of the axes as the plot draws them: clamped onto the area's edges.
int AxisRow(const PlotView& view) {
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(PlotArea::kTop) + view.originY, PlotArea::kTop, PlotArea::kBottom));
}

int AxisColumn(const PlotView& view) {
    return static_cast<int>(std::clamp<long long>(
        static_cast<long long>(PlotArea::kLeft) + view.originX, PlotArea::kLeft, PlotArea::kRight));
}

bool Inside(const TickLabel& label, int height) {
    return label.left >= kInnerLeft && label.left + label.width <= kInnerRight + 1 &&
           label.top >= kInnerTop && label.top + height <= kInnerBottom + 1;
}

bool Clear(const TickLabel& label, int height, const std::vector<TickLabel>& placed) {
    return std::none_of(placed.begin(), placed.end(), [&](const TickLabel& other) {
        return label.left < other.left + other.width + kLabelClearance &&
               other.left < label.left + label.width + kLabelClearance &&
               label.top < other.top + height + kLabelClearance &&
               other.top < label.top + height + kLabelClearance;
    });
}

struct AxisTicks {
    double step = 0;
    std::vector<double> values;
    std::vector<std::string> labels;
    std::vector<int> widths;
    int widest = 0;
};

AxisTicks TicksOf(double min, double max, double step, const MeasureLabel& width) {
    AxisTicks ticks;
    ticks.step = step;
    ticks.values = TickValues(min, max, step);
    ticks.labels = AxisLabels(ticks.values, step);
    for (const std::string& label : ticks.labels) {
        ticks.widths.push_back(width(label));
        ticks.widest = std::max(ticks.widest, ticks.widths.back());
    }
    return ticks;
}

// The x axis: the smallest round step whose labels keep kXLabelSpace pixels apart.
AxisTicks XTicks(const PlotView& view, const MeasureLabel& width) {
    const double firstColumn = static_cast<double>(kInnerLeft - PlotArea::kLeft) - view.originX;
    const double columns = kInnerRight - kInnerLeft;
    const double min = view.XOfColumn(firstColumn);
    const double max = view.XOfColumn(firstColumn + columns);
    const double unitPixels = view.XPixels(1);
    AxisTicks ticks =
        TicksOf(min, max, TickStep(max - min, static_cast<int>(columns) / kFirstXSpacing), width);
    for (int widen = 0; widen < kMaxWidenings && !ticks.values.empty(); ++widen) {
        if (ticks.step * unitPixels >= ticks.widest + kXLabelSpace)
            return ticks;
        ticks = TicksOf(min, max, NextTickStep(ticks.step), width);
    }
    return {};
}

// The y axis: a step of at least two label heights.
AxisTicks YTicks(const PlotView& view, int textHeight, const MeasureLabel& width) {
    const double topPixels = static_cast<double>(view.originY) + PlotArea::kTop - kInnerTop;
    const int rows = kInnerBottom - kInnerTop;
    const double min = view.YOfPixels(topPixels - rows);
    const double max = view.YOfPixels(topPixels);
    return TicksOf(min, max, TickStep(max - min, rows / (2 * textHeight)), width);
}

} // namespace

PlotTicks LayOutTicks(const PlotView& view, const MeasureLabel& width, int textHeight) {
    PlotTicks result;
    textHeight = std::max(textHeight, 1);
    const int axisRow = AxisRow(view);
    const int axisColumn = AxisColumn(view);
    // The x labels go under their axis, or over it where there is no room under it.
    const bool xLabelsBelow = axisRow + kLabelGap + textHeight <= kInnerBottom + 1;
    const int xLabelTop = xLabelsBelow ? axisRow + kLabelGap : axisRow - kLabelGap - textHeight + 1;
    // A label is kept whole inside the area and clear of those placed before it, or left out.
    const auto place = [&](TickLabel label) {
        if (label.text.empty() || !Inside(label, textHeight) ||
            !Clear(label, textHeight, result.labels))
            return false;
        result.labels.push_back(std::move(label));
        return true;
    };

    const AxisTicks x = XTicks(view, width);
    result.xStep = x.step;
    for (std::size_t i = 0; i < x.values.size(); ++i) {
        const double at = PlotArea::kLeft + static_cast<double>(view.originX) +
                          std::round(view.XPixels(x.values[i]));
        if (!Within(at, kInnerLeft, kInnerRight))
            continue;
        const int column = static_cast<int>(at);
        const int w = x.widths[i];
        if (x.labels[i] == "0") {
            // Beside the y axis, which would cross it: right of it, or left where there is no
            // room on the right.
            if (!place({axisColumn + kLabelGap, xLabelTop, w, x.labels[i]}))
                place({axisColumn - kLabelGap - w + 1, xLabelTop, w, x.labels[i]});
            continue;
        }
        result.marks.push_back({column, std::max(axisRow - kMarkReach, kInnerTop), column,
                                std::min(axisRow + kMarkReach, kInnerBottom)});
        place({column - w / 2, xLabelTop, w, x.labels[i]});
    }

    const AxisTicks y = YTicks(view, textHeight, width);
    result.yStep = y.step;
    // Right of their axis, or left of it where the widest does not fit on the right.
    const bool yLabelsRight = axisColumn + kLabelGap + y.widest <= kInnerRight + 1;
    for (std::size_t i = 0; i < y.values.size(); ++i) {
        const double at = PlotArea::kTop + static_cast<double>(view.originY) -
                          std::round(view.YPixels(y.values[i]));
        if (!Within(at, kInnerTop, kInnerBottom))
            continue;
        const int row = static_cast<int>(at);
        const int w = y.widths[i];
        const int left = yLabelsRight ? axisColumn + kLabelGap : axisColumn - kLabelGap - w + 1;
        // The x axis itself shows where y is 0, and the origin has its "0" already.
        if (y.labels[i] == "0")
            continue;
        // The mark stays on the side away from its label: a dash just before a number would
        // read as its minus sign, worst at the area's edge where no axis line stands beside it.
        const int markFrom = yLabelsRight ? axisColumn - kMarkReach : axisColumn;
        const int markTo = yLabelsRight ? axisColumn : axisColumn + kMarkReach;
        // At the edge, where the axis is out of view, the label stands alone.
        if (std::max(markFrom, kInnerLeft) <= std::min(markTo, kInnerRight))
            result.marks.push_back(
                {std::max(markFrom, kInnerLeft), row, std::min(markTo, kInnerRight), row});
        place({left, row - textHeight / 2, w, y.labels[i]});
    }
    return result;
}
