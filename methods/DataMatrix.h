#pragma once
// The curve-fitting window's table: 100 x 100 doubles addressed by (column, row), in which
// zero means empty. Cells outside the extent in use (cols x rows) read as 0 and are 0.

#include <array>
#include <span>

class DataMatrix {
  public:
    static constexpr int kSize = 100;

    int cols = 0;
    int rows = 0;

    // 0.0 outside the extent.
    double Get(int col, int row) const;
    // Grows the extent to take the cell (never shrinks it), then stores the value. Cells
    // outside the 100 x 100 array are ignored.
    void Set(int col, int row, double value);
    // Extent 0 x 0, every cell 0.0.
    void Clear();
    // Shrinks rows to the last row with a non-zero cell, then drops trailing zero columns,
    // but never below rows + 1 columns (the width of an augmented system).
    void Trim();

    // The 100 cells of one table row, for the row operations of the matrix methods. Writes
    // through it do not grow the extent: grow it first with Set.
    std::span<double, kSize> Row(int row) {
        return std::span<double, kSize>(cells_.data() + static_cast<std::size_t>(row) * kSize,
                                        kSize);
    }

  private:
    std::array<double, kSize * kSize> cells_{};

    double& Cell(int col, int row) { return cells_[static_cast<std::size_t>(row) * kSize + col]; }
    double Cell(int col, int row) const {
        return cells_[static_cast<std::size_t>(row) * kSize + col];
    }
};
