#pragma once
// Rows of numbers read from a stream, as the grid would hold them.

#include "methods/DataMatrix.h"

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>

// The grid has 99 data rows and 99 data columns.
inline constexpr int kGridDataCells = 99;

// The input could not be read; main prints its one-line message and ends with status 1.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole stream, reading no more than `most` bytes and one beyond: a TooLarge when there is
// more, however much more (an endless stream included); an InputError, with the reason in
// Spanish, when reading fails.
std::string ReadBoundedInput(std::istream& in, std::size_t most);

// The stream read with ReadBoundedInput up to kMaxInputBytes, then one row per line, cells
// separated by blanks; blank lines are skipped. Every cell must be a number; with exactCells > 0
// every line must hold that many cells. A wrong line is a UsageError, more rows or cells than
// the grid holds a TooLarge; both name the line.
void ReadTable(std::istream& in, int exactCells, DataMatrix& table);
