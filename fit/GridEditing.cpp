#include "fit/GridEditing.h"

#include "expr/NumberFormat.h"
#include "fit/CellNumber.h"

#include <algorithm>
#include <string>

int DegreeForRows(const DataMatrix& data) {
    return std::max(1, data.rows - 1);
}

void TypedCellChanged(const GridModel& grid, DataMatrix& data, std::string_view text) {
    data.Set(grid.Col() - 1, grid.Row() - 1, ReadCellNumber(text));
}

void CommitCellText(GridModel& grid, DataMatrix& data, std::string_view text) {
    grid.SetText(grid.Row(), grid.Col(), std::string(text));
    const double value = ReadCellNumber(text);
    if (value != data.Get(grid.Col() - 1, grid.Row() - 1))
        data.Set(grid.Col() - 1, grid.Row() - 1, value);
}

bool PutPoint(GridModel& grid, DataMatrix& data, double x, double y) {
    const int r = grid.Row();
    const int c = grid.Col();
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
            // Cells outside the extent already read 0: leave the extent as it is.
            if (data.Get(col - 1, row - 1) != 0.0)
                data.Set(col - 1, row - 1, 0.0);
        }
    }
    data.Trim();
}

void ReplaceTable(GridModel& grid, DataMatrix& data,
                  const std::vector<std::vector<std::string>>& rows) {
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
            if (const double value = ReadCellNumber(text); value != 0.0)
                data.Set(c, r, value);
        }
    }
}
