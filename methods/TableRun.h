#pragma once
// What one run of a table method did, for the window (or quentar-cli) to show: the methods
// compute, and whoever runs them decides how it looks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text for one cell of the grid; grid row 0 and grid column 0 are the labels.
struct GridCellText {
    int gridRow = 0;
    int gridCol = 0;
    std::string text;
};

// The polynomial a fitting method made, and what the expression engine made of it.
struct FittedText {
    std::string text;
    // PrepareExpression's result for the text: 0 when the engine took it.
    int prepareResult = 0;
};

// The function a fit made, for the student to read: its coefficients and how well it fits.
struct FitSummary {
    // c0 + c1 x + c2 x^2 + ..., lowest power first.
    std::vector<double> coefficients;
    // The coefficient of determination over the points (line and regression); none when it
    // is not defined (every y the same) or for Lagrange, which passes through every point.
    std::optional<double> rSquared;
};

// Why the curve-fitting window refused, or why what it shows is not what was asked for. Every
// reason beeps and is shown in words, since many classroom machines have no sound.
enum class RefusalReason {
    None,
    FitLocked,       // a fit has run: only that method runs again until the window closes
    RepeatedX,       // Lagrange with two points on the same x
    TooManyNumbers,  // the polynomial holds more numbers than one function takes
    TooFewPoints,    // the line through one point, or through points with one x
    NotFinite,       // the fit's numbers overflow
    EngineRefused,   // the engine took no polynomial for another reason
    SolutionTooWide, // Gauss or Gauss-Jordan: the result would pass grid column 99
    InverseTooLarge, // the inverse of n rows needs 2n columns
    SingularSystem,  // Gauss or Gauss-Jordan met a zero or vanishing pivot; result shown
    SingularMatrix,  // the inverse met a zero or vanishing pivot; result shown
    NoRoomForPoint,  // the point tool on row 99 or column 99
    PasteDidNotFit,  // part of a pasted text fell outside the grid
    MissingX,        // a fit met a row of the table whose x cell is empty
    MissingY,        // ... whose y cell is empty
    EmptyRow,        // ... with both empty, between rows of points
};

// The reasons that name the row at fault.
inline bool NamesRow(RefusalReason reason) {
    return reason == RefusalReason::MissingX || reason == RefusalReason::MissingY ||
           reason == RefusalReason::EmptyRow;
}

// One short Spanish sentence that says what happened and, where there is one, what to do.
// A reason that names a row gives its sentence with the row as "N".
std::string_view RefusalText(RefusalReason reason);
// The sentence with the row at fault (a grid row, from 1) in place of its "N".
std::string RefusalMessage(RefusalReason reason, int gridRow);

// The effects in the order a window shows them: close the cell editor, write the cells, show
// the degree, redraw the plot of the new function, then the reason with a beep.
struct TableRun {
    // The text being typed must reach its own cell before the table is written over.
    bool closeEditorFirst = false;
    // Every cell of the table the method left, in the order they are written.
    std::vector<GridCellText> cells;
    // The degree a regression used: the wanted one, clamped to what the points allow.
    std::optional<int> degreeUsed;
    // None when no polynomial was made: a matrix method, a refused or empty run, or no line
    // through the points.
    std::optional<FittedText> fitted;
    // The state's function is now the fitted polynomial, described here.
    bool functionChanged = false;
    std::optional<FitSummary> summary;
    // Why the run refused, or warns about the cells it wrote.
    RefusalReason reason = RefusalReason::None;
    // The grid row a reason names (NamesRow), from 1.
    int reasonRow = 0;

    bool Beeps() const { return reason != RefusalReason::None; }
    std::string Message() const { return RefusalMessage(reason, reasonRow); }
};

// A run that did nothing but refuse.
inline TableRun RefusedRun(RefusalReason reason) {
    TableRun run;
    run.reason = reason;
    return run;
}
