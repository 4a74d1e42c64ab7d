#include "fit/GridModel.h"

#include <algorithm>
#include <utility>

namespace {

const std::string kNoText;

int ClampData(int index, int last) {
    return std::clamp(index, 1, last);
}

} // namespace

GridModel::GridModel() : texts_(static_cast<std::size_t>(kRows) * kCols) {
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
    col = ClampData(col, kMaxLeftCol);
    return std::exchange(leftCol_, col) != col;
}

bool GridModel::KeepInView(int row, int col) {
    int top = topRow_;
    int left = leftCol_;
    if (top > row)
        top = row;
    if (row > top + kRowsInView - 1)
        top = row - (kRowsInView - 1);
    if (left > col)
        left = col;
    if (col > left + kColsInView - 1)
        left = col - (kColsInView - 1);
    const bool rows = SetTopRow(top);
    const bool cols = SetLeftCol(left);
    return rows || cols;
}

int GridModel::ColumnLeft(int col) const {
    if (col <= 0)
        return 0;
    return (kFixedCols * kColWidthTwips + (col - leftCol_) * kColWidthTwips) / kTwipsPerPixel;
}

int GridModel::RowTop(int row) const {
    if (row <= 0)
        return 0;
    return (kFixedRows * kRowHeightTwips + (row - topRow_) * kRowHeightTwips) / kTwipsPerPixel;
}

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
    return Rect::FromExclusive(left, top, left + (ColWidth(col_) - 2) / tx,
                               top + (RowHeight(row_) - 2) / ty);
}
