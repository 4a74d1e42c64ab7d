#pragma once
// Rows of numbers read from a stream, as the fitting window opens a data file.

#include "methods/DataFile.h"
#include "methods/DataMatrix.h"

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>

// The grid has 99 data rows and 99 data columns.
inline constexpr int kGridDataCells = kDataTableCells;

// The input could not be read; main prints its one-line message and ends with status 1.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole stream, reading no more than `most` bytes and one beyond: a TooLarge when there is
// more, however much more (an endless stream included); an InputError, with the reason in
// Spanish, when reading fails.
std::string ReadBoundedInput(std::istream& in, std::size_t most);

// The stream read with ReadBoundedInput up to kMaxInputBytes, then read by the fitting
// window's own reader (ReadDataFile): commas, semicolons with decimal commas, tabs or blanks,
// quoted fields, a header row, a byte order mark, CR LF. An empty field stays an empty cell
// and an interior blank line an empty row, as in the window. An input without numbers is an
// empty table. Returns the number of columns of the widest row. A file the reader refuses is
// a UsageError naming the line, more rows or cells than the grid holds a TooLarge.
int ReadTable(std::istream& in, DataMatrix& table);
