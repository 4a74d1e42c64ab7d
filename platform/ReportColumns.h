#pragma once
// Where the columns of a report start. A column begins a gap after the widest cell of the
// column before it, and never before the method's own stop for it: short reports keep their
// familiar layout, and a long number never pushes a row's later cells out of line.

#include <vector>

// widestCells[k] is the widest cell of column k, in pixels; stops[k] is the earliest start of
// column k + 1 (the method's TAB stops in pixels; columns past the last stop have none).
// Returns one start per column, the first at 0.
std::vector<int> ColumnStarts(const std::vector<int>& widestCells, const std::vector<int>& stops,
                              int gap);
