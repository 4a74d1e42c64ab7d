#pragma once
// The grid's clipboard texts: a block of cells as tab-separated lines, and a text pasted at the
// current cell into the grid and the table. No Qt.

#include "fit/GridModel.h"
#include "methods/DataMatrix.h"

#include <string>
#include <string_view>

// The block's cells as the grid shows them, separated by tabs, each row ended by a line end.
std::string BlockText(const GridModel& grid, const GridBlock& block);

// Longest text a pasted cell keeps; the rest of a longer field is left out.
inline constexpr std::size_t kMaxPastedCellText = 255;

struct PasteResult {
    GridBlock block;       // the cells written (empty when bottom < top)
    bool overflow = false; // some field lay beyond row or column 99 and was left out
};

// Writes the text at the current cell: rows end with "\n", "\r\n" or "\r" (a final line end
// adds no row); a row with a tab is split at its tabs, any other at runs of blanks. Each field,
// trimmed of blanks and control characters, becomes the cell's text and its number
// (ReadCellNumber) the table cell's value; an empty field between tabs blanks its cell. Cells
// outside the text's fields do not change.
PasteResult PasteText(GridModel& grid, DataMatrix& data, std::string_view text);
