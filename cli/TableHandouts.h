#pragma once
// ajustar's and matriz's results as handouts: CSV with every digit, LaTeX for worksheets.

#include "cli/OutputFormat.h"
#include "methods/CsvConvention.h"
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

// The fitted polynomial as ajustar prints it: the window's text with each number rounded as on
// paper, still a text the function field and resolver read.
std::string FittedTextOnPaper(const FitState& state, const TableRun& run);

// The points with the fitted polynomial's value at each, computed from the fit's coefficients
// in full. CSV in the convention given: x, y and p(x) with every digit, the polynomial's text
// on standard error; LaTeX: the table rounded to ten digits and p(x) as a formula.
void WriteFitHandout(OutputFormat format, CsvConvention convention, const FitState& state,
                     const TableRun& run, std::ostream& out, std::ostream& err);

// The table the method left, a cell the method never wrote empty. CSV in the convention given:
// every cell with every digit; LaTeX: each value rounded to ten digits.
void WriteMatrixHandout(OutputFormat format, CsvConvention convention, const FitState& state,
                        const TableRun& run, std::ostream& out);
