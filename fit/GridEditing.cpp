/*
 * Keeps the grid's texts and the table's numbers in step: each edit that sets a text also sets or
 * erases the value behind it. While the user types, TypedCellChanged updates only the table;
 * CommitCellText then stores the text as well.
 */
#include "fit/GridEditing.h"

#include "expr/NumberFormat.h"
#include "methods/CellNumber.h"

#include <algorithm>
#include <string>

// Five rows give 4; none or one row gives 1.
int DegreeForRows(const DataMatrix& data) {
    return std::max(1, data.rows - 1);
}

bool HoldsText(std::string_view text) {
    return text.find_first_not_of(" \t") != std::string_view::npos;
}

void SetCellFromText(DataMatrix& data, int col, int row, std::string_view text) {
    if (HoldsText(text))
        data.Set(col, row, ReadCellNumber(text));
    else
        data.Erase(col, row);
}

void TypedCellChanged(const GridModel& grid, DataMatrix& data, std::string_view text) {
    SetCellFromText(data, grid.Col() - 1, grid.Row() - 1, text);
}

// The text must not be a view of the cell's own stored string, which is replaced before the value
// is read.
void CommitCellText(GridModel& grid, DataMatrix& data, std::string_view text) {
    grid.SetText(grid.Row(), grid.Col(), std::string(text));
    SetCellFromText(data, grid.Col() - 1, grid.Row() - 1, text);
}

bool PutPoint(GridModel& grid, DataMatrix& data, double x, double y) {
    const int r = grid.Row();
    const int c = grid.Col();
    // Checked before anything is written, so a refused point leaves no half behind. From (4, 2)
    // the point fills (4, 2) and (4, 3), and (5, 2) becomes current.
    if (r >= GridModel::kLastRow || c >= GridModel::kLastCol)
        return false;
    data.Set(c - 1, r - 1, x);
    data.Set(c, r - 1, y);
    grid.SetText(r, c, FormatNumber(x, 20, false));
    grid.SetText(r, c + 1, FormatNumber(y, 20, false));
    grid.MoveTo(r + 1, c);
    return true;
}

void ClearSelectedBlock(GridModel& grid, DataMatrix& data) {
    const GridBlock block = grid.Selection();
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int col = block.left; col <= block.right; ++col) {
            grid.SetText(row, col, {});
            data.Erase(col - 1, row - 1);
        }
    }
    data.Trim();
}

void ReplaceTable(GridModel& grid, DataMatrix& data,
                  const std::vector<std::vector<std::string>>& rows) {
    // Every data cell is blanked first, since the new rows may be fewer or of unequal length. The
    // headers at 0 are left alone.
    for (int row = 1; row <= GridModel::kLastRow; ++row)
        for (int col = 1; col <= GridModel::kLastCol; ++col)
            grid.SetText(row, col, {});
    data.Clear();
    const int rowCount = std::min(static_cast<int>(rows.size()), GridModel::kLastRow);
    for (int r = 0; r < rowCount; ++r) {
        const auto& texts = rows[static_cast<std::size_t>(r)];
        const int colCount = std::min(static_cast<int>(texts.size()), GridModel::kLastCol);
        for (int c = 0; c < colCount; ++c) {
            const std::string& text = texts[static_cast<std::size_t>(c)];
            grid.SetText(r + 1, c + 1, text);
            if (HoldsText(text))
                data.Set(c, r, ReadCellNumber(text));
        }
    }
}
