#pragma once

// A pixel position, x to the right and y downwards.
struct Point {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Point&) const = default;
};
