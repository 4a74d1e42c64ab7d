#pragma once

#include <QRgb>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

// One skin bitmap file in memory: a zero-filled block as long as the file, holding the file's
// bytes from offset 14 on (information header, colour table, pixel rows); the last 14 bytes stay
// zero. An empty SkinDib is valid: every operation on it does nothing or reports zero.
struct SkinDib {
    std::vector<std::uint8_t> block;

    bool IsEmpty() const { return block.empty(); }
};

// What the header says, once checked against the block. The reader trusts no header field:
// sizes, depth, compression, colour count and the extent of table and rows are all checked.
struct SkinDibHeader {
    int headerSize = 0; // 12 for the core layout, else 40 or one of its extensions
    int width = 0;
    int height = 0; // rows are bottom-up
    int bitsPerPixel = 0;
    int colourCount = 0;
    int colourEntrySize = 0; // 4 bytes (blue, green, red, reserved) or 3 in the core layout
    std::size_t pixelsOffset = 0;
};

std::optional<SkinDibHeader> ReadSkinDibHeader(const SkinDib& dib);

// Reads an open file ("BM" file header, then the rest into the block). Empty on any failure:
// short file, no "BM", short read, a header this reader does not accept, or no memory.
// Does not close the file.
SkinDib LoadSkinDib(QIODevice& file);
SkinDib LoadSkinDib(std::span<const std::uint8_t> fileBytes);

// Zero for an empty SkinDib.
int SkinDibWidth(const SkinDib& dib);
int SkinDibHeight(const SkinDib& dib);
int SkinDibColourCount(const SkinDib& dib);
// Offset of the pixel rows within the block.
std::size_t SkinDibPixels(const SkinDib& dib);
// The colour table as RGB values, in order.
std::vector<QRgb> SkinDibColours(const SkinDib& dib);
