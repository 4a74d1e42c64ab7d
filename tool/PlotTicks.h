#pragma once
// Where the numbers go on a tool window's plot: round ticks on both axes (print/PlotTicks.h,
// the handouts' rule), spaced by pixels so that their labels never touch, each label beside its
// axis, or beside the area's edge where an axis out of view runs along it, and wholly inside
// the area. No Qt: the labels' widths come from a callback.

#include "tool/PlotView.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The width in pixels a label takes in the labels' font.
using MeasureLabel = std::function<int(std::string_view)>;

// A tick's short line across its axis, from (x0, y0) to (x1, y1) both included.
struct TickMark {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool operator==(const TickMark&) const = default;
};

// A label's text cell: its top-left corner in client pixels.
struct TickLabel {
    int left = 0;
    int top = 0;
    int width = 0;
    std::string text;
};

struct PlotTicks {
    double xStep = 0; // 0: no ticks on that axis
    double yStep = 0;
    std::vector<TickMark> marks;
    std::vector<TickLabel> labels;
};

// The ticks of the view's two axes for labels `textHeight` pixels high. Zero has one label, on
// the x axis beside the y axis (which would cross it); the x axis itself shows where y is 0.
PlotTicks LayOutTicks(const PlotView& view, const MeasureLabel& width, int textHeight);
