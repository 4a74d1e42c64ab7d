#pragma once
// The state of the curve-fitting window's grid: 100 x 100 cell texts with a fixed header row
// and column, the current cell, the selection's other corner and the first scrollable row and
// column shown. Sizes are kept in twips, as the cell editor's placement is computed from them.
// No Qt.

#include "layout/Rect.h"

#include <string>
#include <vector>

// A rectangle of cells, inclusive on all sides.
struct GridBlock {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
};

class GridModel {
  public:
    static constexpr int kRows = 100;
    static constexpr int kCols = 100;
    static constexpr int kFixedRows = 1;
    static constexpr int kFixedCols = 1;
    static constexpr int kLastRow = kRows - 1;
    static constexpr int kLastCol = kCols - 1;
    static constexpr int kColWidthTwips = 500;
    static constexpr int kRowHeightTwips = 240;
    static constexpr int kTwipsPerPixel = 15;
    // Scrollable rows and columns the grid shows in full: the current cell is kept within them.
    static constexpr int kRowsInView = 8;
    static constexpr int kColsInView = 6;
    static constexpr int kMaxTopRow = kLastRow - kRowsInView + 1;
    static constexpr int kMaxLeftCol = kLastCol - kColsInView + 1;

    // Header texts "1" to "99" along row 0 and column 0, the corner empty; current cell (1, 1).
    GridModel();

    const std::string& Text(int row, int col) const;
    // Cells outside the grid are ignored.
    void SetText(int row, int col, std::string text);

    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }

    // Makes (row, col) current, clamped to the scrollable cells; without `extend` the selection
    // collapses onto it, with it the selection's other corner stays. Returns whether the
    // current cell changed.
    bool MoveTo(int row, int col, bool extend = false);
    // Moves the selection's other corner, keeping the current cell.
    void SelectTo(int row, int col);
    GridBlock Selection() const;

    // Both clamped to the range the scroll bars allow. Return whether the value changed.
    bool SetTopRow(int row);
    bool SetLeftCol(int col);
    // Scrolls so that the current cell lies within kRowsInView rows and kColsInView columns of
    // the top-left scrollable cell. Returns whether anything scrolled.
    bool KeepCurrentInView() { return KeepInView(row_, col_); }
    // The same for any cell (the moving corner of a selection made with Shift).
    bool KeepInView(int row, int col);

    static int ColWidth(int) { return kColWidthTwips; }
    static int RowHeight(int) { return kRowHeightTwips; }

    // Left edge, in pixels, of a scrollable column at or right of LeftCol (of the header
    // column for 0), and top edge of a row likewise. Edges follow the twips, so cells and the
    // editor line up.
    int ColumnLeft(int col) const;
    int RowTop(int row) const;
    // The cell under a pixel: -1 past the last row or column; 0 on the headers.
    int RowAt(int y) const;
    int ColAt(int x) const;

    // Where the cell editor goes over the current cell, by the twips arithmetic: border adds
    // one pixel's twips on each axis. Pixels relative to the grid's top-left corner.
    Rect EditorRect(bool border) const;

  private:
    std::vector<std::string> texts_;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
};
