#pragma once
// The state of the curve-fitting window's grid: 100 x 100 cell texts with a fixed header row
// and column, the current cell, the selection's other corner, the first scrollable row and
// column shown, and each column's width. Sizes are kept in twips, as the cell editor's
// placement is computed from them. No Qt.

#include "layout/Rect.h"
#include "methods/NumberToFit.h"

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
    // Scrollable rows the grid shows in full, and the width its scrollable columns share (six
    // columns at their first width): the current cell is kept within them.
    static constexpr int kRowsInView = 8;
    static constexpr int kColsAtFirstWidth = 6;
    static constexpr int kViewWidthTwips = kColsAtFirstWidth * kColWidthTwips;
    static constexpr int kMaxTopRow = kLastRow - kRowsInView + 1;
    // A data column is kept from a "#", a "-1" or a two-digit header to the whole view, so it
    // never shows an empty cell for a number, its border can always be caught again and the
    // column always be seen whole.
    static constexpr int kMinColWidthPixels = 18;
    static constexpr int kMaxColWidthPixels = kViewWidthTwips / kTwipsPerPixel;
    // Pixels between a cell's edges and its text.
    static constexpr int kCellMargin = 3;
    // How near a header's border, in pixels, a press takes the border.
    static constexpr int kBorderGrip = 3;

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
    // The last first column: from it the columns to the end fill the view. It follows the
    // widths, so the last column can always be scrolled into view.
    int MaxLeftCol() const;
    // Scrollable columns shown whole from LeftCol (at least one).
    int ColsInView() const;
    // Scrolls so that the current cell lies within kRowsInView rows of the top scrollable row
    // and wholly within the view's width from the first scrollable column shown. Returns
    // whether anything scrolled.
    bool KeepCurrentInView() { return KeepInView(row_, col_); }
    // The same for any cell (the moving corner of a selection made with Shift).
    bool KeepInView(int row, int col);

    // Column widths in twips; the header column's is fixed. Outside the grid: 0.
    int ColWidth(int col) const;
    static int RowHeight(int) { return kRowHeightTwips; }
    int ColWidthPixels(int col) const { return ColWidth(col) / kTwipsPerPixel; }
    // A data column's width in pixels, clamped to kMinColWidthPixels .. kMaxColWidthPixels;
    // the header column and columns outside the grid are left alone. The first column shown
    // moves back when the columns to the end no longer fill the view. Returns whether the
    // width changed.
    bool SetColWidthPixels(int col, int pixels);
    // The width that shows every text of the column whole, its header included, with the
    // cell margins (clamped as above).
    int WidestTextWidth(int col, const MeasureText& measure) const;
    // The width a cell's text may take: the part of the column shown left of the view's right
    // edge `viewRight`, less its margins. A column cut by the edge fits its texts to what
    // shows, so a number's end never stands there without its start.
    int TextWidth(int col, int viewRight) const;

    // Left edge, in pixels, of a scrollable column at or right of LeftCol (of the header
    // column for 0), and top edge of a row likewise. Edges follow the twips, so cells and the
    // editor line up.
    int ColumnLeft(int col) const;
    int RowTop(int row) const;
    // The cell under a pixel: -1 past the last row or column; 0 on the headers.
    int RowAt(int y) const;
    int ColAt(int x) const;
    // The data column whose right border lies within kBorderGrip pixels of x, among the
    // columns shown up to the view's right edge `viewRight`; 0 when there is none.
    int BorderAt(int x, int viewRight) const;

    // Where the cell editor goes over the current cell, by the twips arithmetic: border adds
    // one pixel's twips on each axis. Pixels relative to the grid's top-left corner.
    Rect EditorRect(bool border) const;

  private:
    // Twips from the left edge of column `from` to the left edge of column `to`; negative when
    // `to` lies left of `from`.
    int TwipsBetween(int from, int to) const;

    std::vector<std::string> texts_;
    std::vector<int> widths_;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
};
