#pragma once

#include "skin/SkinDib.h"

#include <QRgb>
#include <vector>

// A window's logical palette, built from its background picture's colour table. Drawing on a
// true-colour surface does not need it; it is kept because a background without a colour
// table is refused.
struct SkinPalette {
    int version = 0x300;
    std::vector<QRgb> entries;
};

// False for an empty picture or one without a colour table; `palette` is then left as it was.
bool CreateSkinPalette(const SkinDib& dib, SkinPalette& palette);
