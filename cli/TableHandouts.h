#pragma once
// ajustar's and matriz's results as handouts: CSV with every digit, LaTeX for worksheets.

#include "cli/OutputFormat.h"
#include "methods/FitMethods.h"

#include <iosfwd>
#include <map>
#include <string>
#include <utility>

// The cells a matrix method wrote, by grid row and column, and the extent they cover.
struct WrittenGrid {
    std::map<std::pair<int, int>, std::string> cells;
    int rows = 0;
    int cols = 0;

    // The text written at (row, col), or none.
    const std::string* Find(int row, int col) const;
};

WrittenGrid GridOf(const TableRun& run);

// The points with the fitted polynomial's value at each. CSV: x, y and p(x) in full, the
// polynomial's text on standard error; LaTeX: the table with ten digits and p(x) as a formula.
void WriteFitHandout(OutputFormat format, const FitState& state, const TableRun& run,
                     std::ostream& out, std::ostream& err);

// The table the method left. CSV: every cell in full, a cell the method never wrote empty;
// LaTeX: the cells as the grid shows them.
void WriteMatrixHandout(OutputFormat format, const FitState& state, const TableRun& run,
                        std::ostream& out);
