/*
 * Works from left to right, so a column moved by its stop moves the later ones too.
 */
#include "platform/ReportColumns.h"

#include <algorithm>
#include <cstddef>

std::vector<int> ColumnStarts(const std::vector<int>& widestCells, const std::vector<int>& stops,
                              int gap) {
    std::vector<int> starts;
    starts.reserve(widestCells.size());
    int start = 0;
    for (std::size_t k = 0; k < widestCells.size(); ++k) {
        if (k > 0) {
            // Cells 30, 50, 20 with gap 6 and stops 40, 60 start at 0, 40, 96.
            start += widestCells[k - 1] + gap;
            if (k - 1 < stops.size())
                start = std::max(start, stops[k - 1]);
        }
        starts.push_back(start);
    }
    return starts;
}
