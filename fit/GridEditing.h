#pragma once
// What the curve-fitting window does to its grid and table together: a cell typed into, the
// text committed to the cell, a point put by the plot's point tool, the selected block
// cleared. Grid cell (r, c) shows table cell (c - 1, r - 1). No Qt.

#include "fit/GridModel.h"
#include "methods/DataMatrix.h"

#include <string>
#include <string_view>
#include <vector>

// The degree the field shows for the rows in the table: rows - 1, at least 1.
int DegreeForRows(const DataMatrix& data);

// Whether a cell's text holds anything: blanks alone leave the cell empty.
bool HoldsText(std::string_view text);

// The table cell that shows a grid text: filled with the text's number (ReadCellNumber) when
// the text holds anything, a typed 0 included; empty otherwise.
void SetCellFromText(DataMatrix& data, int col, int row, std::string_view text);

// The editor's text changed: the current cell's table value follows it (ReadCellNumber).
void TypedCellChanged(const GridModel& grid, DataMatrix& data, std::string_view text);

// The editor's text becomes the current cell's text; the table value is brought in line with
// it too, so a cell emptied by Backspace does not keep its old number behind a blank cell.
void CommitCellText(GridModel& grid, DataMatrix& data, std::string_view text);

// The point tool: x into the current cell, y into the cell to its right, both as texts of 20
// digits, and the current row moves down one. Refused (nothing written, false) on row 99 or
// with the current column at 99, where the point or the next row would fall off the grid.
bool PutPoint(GridModel& grid, DataMatrix& data, double x, double y);

// A data file or kept work: the whole table replaced by rows of texts from cell (1, 1), each
// text's number (ReadCellNumber) in the table. Texts beyond the 99 x 99 cells are left out.
void ReplaceTable(GridModel& grid, DataMatrix& data,
                  const std::vector<std::vector<std::string>>& rows);

// The Delete key: every cell of the selected block blank and empty, then the table trimmed.
void ClearSelectedBlock(GridModel& grid, DataMatrix& data);
