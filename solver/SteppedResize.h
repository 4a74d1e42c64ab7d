#pragma once
// The sizes a window passes through when it grows or shrinks in steps: square steps first
// (1, 4, 9, ... pixels from the start), then pixel by pixel to the end, one dimension at a
// time. No Qt.

#include "layout/Size.h"

#include <vector>

struct ResizeStep {
    Size size;
    bool pause = false; // wait a moment after this step (rolling up)
};

// One dimension from `from` to `to`: from +- k*k while k*k <= |to - from|, then from the last
// of those (again) one pixel at a time to `to`. Empty when the two are equal.
std::vector<int> SteppedSizes(int from, int to);

// Collapsed 300 x 200 to expanded 600 x 400: width first, then height.
std::vector<ResizeStep> ExpandSteps();
// The reverse: height first, then width.
std::vector<ResizeStep> CollapseSteps();
// To the title strip (300 x 15), collapsing first when expanded; the last stage pauses.
std::vector<ResizeStep> RollUpSteps(bool expanded);
// Back from the strip to the collapsed size, then on to the expanded size when expanded.
std::vector<ResizeStep> RollDownSteps(bool expanded);
