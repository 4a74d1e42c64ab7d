/*
 * Keeps the cell values and their filled marks in two parallel arrays, read within an extent of
 * cols by rows. Set grows the extent and Trim shrinks it by lowering the two counts alone. Old
 * values therefore stay in the arrays beyond it, and Set resets cells as they come back inside.
 */
#include "methods/DataMatrix.h"

#include <algorithm>
#include <cassert>

namespace {

bool InsideArray(int col, int row) {
    return col >= 0 && row >= 0 && col < DataMatrix::kSize && row < DataMatrix::kSize;
}

} // namespace

bool DataMatrix::IsFilled(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols || row >= rows)
        return false;
    return filled_[Index(col, row)];
}

double DataMatrix::Get(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols || row >= rows)
        return 0.0;
    return Cell(col, row);
}

void DataMatrix::Set(int col, int row, double value) {
    assert(InsideArray(col, row));
    // The assert vanishes under NDEBUG, so the test is repeated to keep the write inside the
    // arrays.
    if (!InsideArray(col, row))
        return;
    if (col >= cols || row >= rows) {
        // Cells already in use are kept: taking (3, 2) into a 2 x 2 extent resets columns 2 and 3
        // of rows 0 and 1, and columns 0 to 3 of row 2.
        const int newCols = std::max(cols, col + 1);
        const int newRows = std::max(rows, row + 1);
        // Cells that come newly inside the extent start empty.
        for (int r = 0; r < newRows; ++r)
            for (int c = r < rows ? cols : 0; c < newCols; ++c) {
                Cell(c, r) = 0.0;
                filled_[Index(c, r)] = false;
            }
        cols = newCols;
        rows = newRows;
    }
    Cell(col, row) = value;
    filled_[Index(col, row)] = true;
}

void DataMatrix::Erase(int col, int row) {
    if (col < 0 || row < 0 || col >= cols || row >= rows)
        return;
    Cell(col, row) = 0.0;
    filled_[Index(col, row)] = false;
}

void DataMatrix::FillExtent() {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            filled_[Index(c, r)] = true;
}

void DataMatrix::Clear() {
    cols = 0;
    rows = 0;
    cells_.fill(0.0);
    filled_.fill(false);
}

bool DataMatrix::RowFilled(int row, int colCount) const {
    for (int c = 0; c < colCount; ++c)
        if (filled_[Index(c, row)])
            return true;
    return false;
}

bool DataMatrix::ColumnFilled(int col, int rowCount) const {
    for (int r = 0; r < rowCount; ++r)
        if (filled_[Index(col, r)])
            return true;
    return false;
}

void DataMatrix::Trim() {
    // What was typed sets the extent, whatever its value: a typed 0 row is a point.
    while (rows > 0 && !RowFilled(rows - 1, cols))
        --rows;
    // Rows are settled first, because their count sets the least width: 2 rows keep up to 3
    // columns even if empty.
    while (cols > rows + 1 && !ColumnFilled(cols - 1, rows))
        --cols;
}
