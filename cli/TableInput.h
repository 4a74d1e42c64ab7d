#pragma once
// Rows of numbers read from a stream, as the grid would hold them.

#include "methods/DataMatrix.h"

#include <iosfwd>

// The grid has 99 data rows and 99 data columns.
inline constexpr int kGridDataCells = 99;

// One row per line, cells separated by blanks; blank lines are skipped. Every cell must be a
// number; with exactCells > 0 every line must hold that many cells. A wrong line is a
// UsageError, more rows or cells than the grid holds a TooLarge; both name the line.
void ReadTable(std::istream& in, int exactCells, DataMatrix& table);
