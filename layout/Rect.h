#pragma once
// The rectangle of the layout tables and of every pixel operation: left and top are the first
// column and row inside, right and bottom the first ones outside. The skin numbers come both
// ways, so a table builds each rectangle with the factory that names how its numbers are given.

#include "layout/DialogUnits.h"

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Corners that include their last column and row, as the button initialisers list them.
    static constexpr Rect FromInclusive(int left, int top, int lastColumn, int lastRow) {
        return Rect{left, top, lastColumn + 1, lastRow + 1};
    }
    // Corners whose right and bottom lie one past the last column and row.
    static constexpr Rect FromExclusive(int left, int top, int right, int bottom) {
        return Rect{left, top, right, bottom};
    }
    // A control at (x, y) with size (width, height) in dialog units. The corners convert one by
    // one, as the controls are placed, so the pixel size can depend on the position.
    static constexpr Rect FromDialogUnits(int x, int y, int width, int height) {
        return Rect{DluToPixelX(x), DluToPixelY(y), DluToPixelX(x + width),
                    DluToPixelY(y + height)};
    }

    constexpr Rect Offset(int dx, int dy) const {
        return Rect{left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    constexpr bool operator==(const Rect&) const = default;
};
