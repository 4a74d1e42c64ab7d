/*
 * Builds the palette from a picture's colour table, fetching the colours first so a refusal
 * returns before `palette` is written.
 */
#include "skin/SkinPalette.h"

bool CreateSkinPalette(const SkinDib& dib, SkinPalette& palette) {
    std::vector<QRgb> entries = SkinDibColours(dib);
    if (entries.empty())
        return false;
    palette.version = 0x300;
    palette.entries = std::move(entries);
    return true;
}
