/*
 * Holds the grid's texts, column widths, current cell, selection and scroll position, and converts
 * between cells and pixels. Widths are kept in twips and divided into pixels only at the end of a
 * sum. Setters clamp what they are given, so the current cell, the selection's other end, the top
 * row and the left column remain on data cells. MoveTo does not scroll; KeepInView does that
 * separately.
 */
#include "fit/GridModel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Text returns a reference, so its answer for a cell off the grid needs a string that outlives the
// call.
const std::string kNoText;

int ClampData(int index, int last) {
    return std::clamp(index, 1, last);
}

} // namespace

GridModel::GridModel()
    : texts_(static_cast<std::size_t>(kRows) * kCols), widths_(kCols, kColWidthTwips) {
    for (int i = 1; i < kCols; ++i)
        SetText(0, i, std::to_string(i));
    for (int i = 1; i < kRows; ++i)
        SetText(i, 0, std::to_string(i));
}

const std::string& GridModel::Text(int row, int col) const {
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return kNoText;
    return texts_[static_cast<std::size_t>(row) * kCols + col];
}

void GridModel::SetText(int row, int col, std::string text) {
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return;
    texts_[static_cast<std::size_t>(row) * kCols + col] = std::move(text);
}

// With extend, the current cell moves and the other end of the selection stays; SelectTo does the
// reverse. The result concerns the current cell alone: collapsing a block onto the same cell
// returns false.
bool GridModel::MoveTo(int row, int col, bool extend) {
    row = ClampData(row, kLastRow);
    col = ClampData(col, kLastCol);
    const bool changed = row != row_ || col != col_;
    row_ = row;
    col_ = col;
    if (!extend) {
        rowSel_ = row;
        colSel_ = col;
    }
    return changed;
}

void GridModel::SelectTo(int row, int col) {
    rowSel_ = ClampData(row, kLastRow);
    colSel_ = ClampData(col, kLastCol);
}

GridBlock GridModel::Selection() const {
    return {std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
            std::max(col_, colSel_)};
}

bool GridModel::SetTopRow(int row) {
    row = ClampData(row, kMaxTopRow);
    return std::exchange(topRow_, row) != row;
}

bool GridModel::SetLeftCol(int col) {
    col = ClampData(col, MaxLeftCol());
    return std::exchange(leftCol_, col) != col;
}

// Adds columns from the last one backwards while they fit whole. If the view held 6000 twips and
// columns were 1500 wide, columns 96 to 99 would fill it and the answer would be 96.
int GridModel::MaxLeftCol() const {
    int col = kLastCol;
    int twips = ColWidth(kLastCol);
    while (col > 1 && twips + ColWidth(col - 1) <= kViewWidthTwips)
        twips += ColWidth(--col);
    return col;
}

int GridModel::ColsInView() const {
    // The left column counts even when it is wider than the view.
    int count = 1;
    int twips = ColWidth(leftCol_);
    while (leftCol_ + count <= kLastCol && twips + ColWidth(leftCol_ + count) <= kViewWidthTwips)
        twips += ColWidth(leftCol_ + count++);
    return count;
}

// Scrolls no further than needed. If 10 rows were in view from row 1, going to row 12 would make
// row 3 the top.
bool GridModel::KeepInView(int row, int col) {
    int top = topRow_;
    int left = leftCol_;
    if (top > row)
        top = row;
    if (row > top + kRowsInView - 1)
        top = row - (kRowsInView - 1);
    col = ClampData(col, kLastCol);
    if (left > col)
        left = col;
    // Columns left .. col must fit the view; the current one alone always does.
    while (left < col && TwipsBetween(left, col + 1) > kViewWidthTwips)
        ++left;
    // Both setters run before the results are joined; calling them inside the || would skip the
    // columns whenever the rows moved.
    const bool rows = SetTopRow(top);
    const bool cols = SetLeftCol(left);
    return rows || cols;
}

int GridModel::ColWidth(int col) const {
    if (col < 0 || col >= kCols)
        return 0;
    return widths_[static_cast<std::size_t>(col)];
}

bool GridModel::SetColWidthPixels(int col, int pixels) {
    if (col < kFixedCols || col > kLastCol)
        return false;
    const int twips = std::clamp(pixels, kMinColWidthPixels, kMaxColWidthPixels) * kTwipsPerPixel;
    if (std::exchange(widths_[static_cast<std::size_t>(col)], twips) == twips)
        return false;
    // Narrower columns can lower MaxLeftCol, so the left column is clamped again to keep the view
    // filled.
    SetLeftCol(leftCol_);
    return true;
}

int GridModel::WidestTextWidth(int col, const MeasureText& measure) const {
    int widest = 0;
    for (int row = 0; row < kRows; ++row) {
        const std::string& text = Text(row, col);
        if (!text.empty())
            widest = std::max(widest, measure(text));
    }
    return std::clamp(widest + 2 * kCellMargin, kMinColWidthPixels, kMaxColWidthPixels);
}

// Measures only the part of the column left of viewRight, less a margin on each side. The result
// can be negative for a column that starts at or beyond viewRight.
int GridModel::TextWidth(int col, int viewRight) const {
    return std::min(ColumnLeft(col + 1), viewRight) - ColumnLeft(col) - 2 * kCellMargin;
}

// Signed: negative when to lies before from, which lets ColumnLeft place columns that are scrolled
// off to the left.
int GridModel::TwipsBetween(int from, int to) const {
    int twips = 0;
    for (int i = from; i < to; ++i)
        twips += ColWidth(i);
    for (int i = to; i < from; ++i)
        twips -= ColWidth(i);
    return twips;
}

int GridModel::ColumnLeft(int col) const {
    if (col <= 0)
        return 0;
    int fixed = 0;
    for (int i = 0; i < kFixedCols; ++i)
        fixed += ColWidth(i);
    // Dividing the whole sum keeps rounding from piling up: at 15 twips a pixel, two columns of
    // 1000 end at 2000 / 15 = 133, not at 66 + 66 = 132.
    return (fixed + TwipsBetween(leftCol_, col)) / kTwipsPerPixel;
}

int GridModel::RowTop(int row) const {
    if (row <= 0)
        return 0;
    return (kFixedRows * kRowHeightTwips + (row - topRow_) * kRowHeightTwips) / kTwipsPerPixel;
}

// Gives 0 for the header row and anything above it, and -1 below the last row. A point exactly on
// a row's top belongs to that row.
int GridModel::RowAt(int y) const {
    if (y < RowTop(topRow_))
        return 0;
    for (int row = topRow_; row < kRows; ++row) {
        if (y < RowTop(row + 1))
            return row;
    }
    return -1;
}

int GridModel::ColAt(int x) const {
    if (x < ColumnLeft(leftCol_))
        return 0;
    for (int col = leftCol_; col < kCols; ++col) {
        if (x < ColumnLeft(col + 1))
            return col;
    }
    return -1;
}

int GridModel::BorderAt(int x, int viewRight) const {
    int nearest = 0;
    int nearestDistance = kBorderGrip + 1;
    for (int col = leftCol_; col <= kLastCol && ColumnLeft(col) < viewRight; ++col) {
        // The border is the grid line on the column's last pixel.
        const int distance = std::abs(x - (ColumnLeft(col + 1) - 1));
        // The strict comparison gives a tie between two borders to the left one, and the starting
        // distance of kBorderGrip + 1 rules out borders beyond the grip.
        if (distance < nearestDistance) {
            nearest = col;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Expects the current cell at or after the top row and left column, as KeepInView leaves it; for
// an earlier cell the loops add nothing.
Rect GridModel::EditorRect(bool border) const {
    const int tx = kTwipsPerPixel;
    const int ty = kTwipsPerPixel;
    int x = border ? tx : 0;
    int y = border ? ty : 0;
    for (int i = 0; i < kFixedCols; ++i)
        x += ColWidth(i);
    for (int i = leftCol_; i < col_; ++i)
        x += ColWidth(i);
    for (int i = 0; i < kFixedRows; ++i)
        y += RowHeight(i);
    for (int i = topRow_; i < row_; ++i)
        y += RowHeight(i);
    const int left = x / tx;
    const int top = y / ty;
    // Taking 2 twips off before dividing leaves the grid line free: a width of 1200 at 15 twips a
    // pixel gives 1198 / 15 = 79, not 80.
    return Rect::FromExclusive(left, top, left + (ColWidth(col_) - 2) / tx,
                               top + (RowHeight(row_) - 2) / ty);
}
