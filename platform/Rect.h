/*
 * A plain value whose exclusive edges make the sizes simple differences; reversed edges give a
 * negative size, count as empty and contain no point.
 */
#pragma once

// A rectangle in pixels; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    constexpr bool operator==(const Rect&) const = default;
};
