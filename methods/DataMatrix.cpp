#include "methods/DataMatrix.h"

#include <algorithm>
#include <cassert>

namespace {

bool InsideArray(int col, int row) {
    return col >= 0 && row >= 0 && col < DataMatrix::kSize && row < DataMatrix::kSize;
}

} // namespace

double DataMatrix::Get(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols || row >= rows)
        return 0.0;
    return Cell(col, row);
}

void DataMatrix::Set(int col, int row, double value) {
    assert(InsideArray(col, row));
    if (!InsideArray(col, row))
        return;
    if (col >= cols || row >= rows) {
        const int newCols = std::max(cols, col + 1);
        const int newRows = std::max(rows, row + 1);
        // Cells that come newly inside the extent start empty.
        for (int r = 0; r < newRows; ++r)
            for (int c = r < rows ? cols : 0; c < newCols; ++c)
                Cell(c, r) = 0.0;
        cols = newCols;
        rows = newRows;
    }
    Cell(col, row) = value;
}

void DataMatrix::Clear() {
    cols = 0;
    rows = 0;
    cells_.fill(0.0);
}

void DataMatrix::Trim() {
    int lastRow = -1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (Cell(c, r) != 0.0)
                lastRow = r;
    rows = lastRow + 1;
    while (cols > rows + 1) {
        bool empty = true;
        for (int r = 0; r < rows; ++r)
            if (Cell(cols - 1, r) != 0.0)
                empty = false;
        if (!empty)
            break;
        --cols;
    }
}
