#pragma once
// The curve-fitting window's table: 100 x 100 doubles addressed by (column, row). A cell is
// filled when the student put something in it (a typed 0 is data like any other number) and
// empty otherwise; an empty cell reads as 0, so the matrix methods take a sparse matrix as
// typed. Cells outside the extent in use (cols x rows) are empty.

#include <array>
#include <span>

class DataMatrix {
  public:
    static constexpr int kSize = 100;

    int cols = 0;
    int rows = 0;

    // 0.0 outside the extent.
    double Get(int col, int row) const;
    // Whether the cell holds data: inside the extent and put there by Set or FillExtent.
    bool IsFilled(int col, int row) const;
    // Grows the extent to take the cell (never shrinks it), then stores the value and marks
    // the cell filled. Cells newly inside the extent start empty. Cells outside the 100 x 100
    // array are ignored.
    void Set(int col, int row, double value);
    // The cell becomes empty (0.0); the extent stays as it is.
    void Erase(int col, int row);
    // Every cell of the extent counts as filled: a matrix method wrote them all.
    void FillExtent();
    // Extent 0 x 0, every cell empty.
    void Clear();
    // Shrinks rows to the last row with a filled cell, then drops trailing columns without a
    // filled cell, but never below rows + 1 columns (the width of an augmented system).
    void Trim();

    // The 100 cells of one table row, for the row operations of the matrix methods. Writes
    // through it neither grow the extent nor fill cells: grow it first with Set, and say
    // FillExtent once the result is written back.
    std::span<double, kSize> Row(int row) {
        return std::span<double, kSize>(cells_.data() + static_cast<std::size_t>(row) * kSize,
                                        kSize);
    }

  private:
    std::array<double, kSize * kSize> cells_{};
    std::array<bool, kSize * kSize> filled_{};

    static std::size_t Index(int col, int row) {
        return static_cast<std::size_t>(row) * kSize + static_cast<std::size_t>(col);
    }
    double& Cell(int col, int row) { return cells_[Index(col, row)]; }
    double Cell(int col, int row) const { return cells_[Index(col, row)]; }
    bool RowFilled(int row, int cols) const;
    bool ColumnFilled(int col, int rows) const;
};
