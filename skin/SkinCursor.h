#pragma once

#include <QCursor>
#include <cstdint>

class SkinnedWindow;

// Pointer shapes of the skinned windows; a window's current kind starts at None.
enum class SkinCursor : std::int32_t {
    None = 0,
    Arrow = 1,
    MoveArrow = 2,
    Hand = 3,
    Magnifier = 4,
    Crosshair = 5,
};

// The shape of a kind built from the program's cursor pictures; Arrow gives the system arrow.
QCursor MakeSkinCursor(SkinCursor kind);

// Makes `kind` the window's pointer when it differs from `current`, and records it. Returns
// whether the pointer was set. Values outside 1..5 do nothing.
bool SetSkinCursor(SkinnedWindow& window, SkinCursor& current, SkinCursor kind);
