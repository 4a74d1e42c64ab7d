#pragma once
// The pointer shapes of the skinned windows, as numbers the pointer rules can use without Qt.

#include <cstdint>

// A window's current kind starts at None.
enum class SkinCursor : std::int32_t {
    None = 0,
    Arrow = 1,
    MoveArrow = 2,
    Hand = 3,
    Magnifier = 4,
    Crosshair = 5,
};
