/*
 * Builds the lists of sizes for the solver window's changes of shape. SteppedSizes works out one
 * dimension, and the sequences chain such stages, each starting at the size where the one before
 * ended; rolling up and down reuse the collapse and expand sequences.
 */
#include "solver/SteppedResize.h"

#include "layout/SolverSkinLayout.h"

#include <cstdlib>

namespace {

using SolverSkin::kCollapsedHeight;
using SolverSkin::kCollapsedWidth;
using SolverSkin::kHeight;
using SolverSkin::kRolledHeight;
using SolverSkin::kWidth;

void AddWidths(std::vector<ResizeStep>& steps, int from, int to, int height) {
    for (int w : SteppedSizes(from, to))
        steps.push_back({{w, height}, false});
}

void AddHeights(std::vector<ResizeStep>& steps, int from, int to, int width, bool pause) {
    for (int h : SteppedSizes(from, to))
        steps.push_back({{width, h}, pause});
}

} // namespace

std::vector<int> SteppedSizes(int from, int to) {
    std::vector<int> sizes;
    const int distance = std::abs(to - from);
    const int sign = to > from ? 1 : -1;
    int last = 0;
    // From 300 to 310 the squares give 301, 304 and 309; k = 4 would need 16, past the distance of
    // 10.
    for (int k = 1; k * k <= distance; ++k) {
        last = k * k;
        sizes.push_back(from + sign * last);
    }
    // With equal ends last is still 0, and the loop below would add the starting size.
    if (sizes.empty())
        return sizes;
    // Starts at last itself, so 309 comes twice before 310; a distance of 4 gives offsets 1, 4, 4.
    for (int d = last; d <= distance; ++d)
        sizes.push_back(from + sign * d);
    return sizes;
}

std::vector<ResizeStep> ExpandSteps() {
    std::vector<ResizeStep> steps;
    AddWidths(steps, kCollapsedWidth, kWidth, kCollapsedHeight);
    AddHeights(steps, kCollapsedHeight, kHeight, kWidth, false);
    return steps;
}

std::vector<ResizeStep> CollapseSteps() {
    std::vector<ResizeStep> steps;
    AddHeights(steps, kHeight, kCollapsedHeight, kWidth, false);
    AddWidths(steps, kWidth, kCollapsedWidth, kCollapsedHeight);
    return steps;
}

std::vector<ResizeStep> RollUpSteps(bool expanded) {
    std::vector<ResizeStep> steps = expanded ? CollapseSteps() : std::vector<ResizeStep>{};
    AddHeights(steps, kCollapsedHeight, kRolledHeight, kCollapsedWidth, true);
    return steps;
}

std::vector<ResizeStep> RollDownSteps(bool expanded) {
    std::vector<ResizeStep> steps;
    AddHeights(steps, kRolledHeight, kCollapsedHeight, kCollapsedWidth, false);
    if (expanded) {
        const std::vector<ResizeStep> grow = ExpandSteps();
        steps.insert(steps.end(), grow.begin(), grow.end());
    }
    return steps;
}
