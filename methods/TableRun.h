#pragma once
// What one run of a table method did, for the window (or quentar-cli) to show: the methods
// compute, and whoever runs them decides how it looks.

#include <optional>
#include <string>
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

// The effects in the order a window shows them: close the cell editor, write the cells, show
// the degree, redraw the plot of the new function, beep.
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
    // The state's function is now the fitted polynomial.
    bool functionChanged = false;
    // The method refused: a fit is locked in, the table does not fit the grid, or the engine
    // refused the polynomial.
    bool beep = false;
};

// A run that did nothing but refuse.
inline TableRun RefusedRun() {
    TableRun run;
    run.beep = true;
    return run;
}
