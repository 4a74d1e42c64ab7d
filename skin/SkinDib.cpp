/*
 * Loads bitmap files into a block without their 14-byte file header, and reads size, colours and
 * pixel position back from it. Both loaders fill the block and then pass it through
 * ReadSkinDibHeader, where the header fields are checked. The accessors call that function again
 * instead of keeping a parsed header, so a block that fails the check reports zero or no colours.
 */
#include "skin/SkinDib.h"

#include <QIODevice>
#include <new>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::int64_t kMaxSide = 16384;

std::uint32_t U16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
    // The top byte is widened first, because 128 or more shifted left by 24 does not fit a signed
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t S32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(U32(p));
}

// These layouts share the field positions of the 40-byte header, so one branch reads them all.
bool IsInfoLayout(std::uint32_t headerSize) {
    return headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
           headerSize == 124;
}

} // namespace

std::optional<SkinDibHeader> ReadSkinDibHeader(const SkinDib& dib) {
    // The block holds the file from offset 14, followed by 14 zero bytes that are not data.
    if (dib.block.size() < kFileHeaderSize)
        return std::nullopt;
    const std::uint64_t dataSize = dib.block.size() - kFileHeaderSize;
    const std::uint8_t* p = dib.block.data();
    if (dataSize < 4)
        return std::nullopt;
    const std::uint32_t headerSize = U32(p);
    // This bounds the fixed offsets below: the furthest field ends at byte 36 of a header of at
    // least 40, or at byte 12 of the core one.
    if (dataSize < headerSize)
        return std::nullopt;

    SkinDibHeader header;
    std::int64_t width = 0, height = 0;
    std::uint32_t coloursUsed = 0;
    if (IsInfoLayout(headerSize)) {
        width = S32(p + 4);
        height = S32(p + 8);
        header.bitsPerPixel = static_cast<int>(U16(p + 14));
        if (U32(p + 16) != 0) // compressed rows are not read
            return std::nullopt;
        coloursUsed = U32(p + 32);
        header.colourEntrySize = 4;
    } else if (headerSize == 12) {
        // The core layout has 16-bit sizes and no compression or colour-count field, so
        // `coloursUsed` stays 0 and the table is taken as full.
        width = U16(p + 4);
        height = U16(p + 6);
        header.bitsPerPixel = static_cast<int>(U16(p + 10));
        header.colourEntrySize = 3;
    } else {
        return std::nullopt;
    }
    // A negative height, which marks top-down rows, is refused here. The upper limit keeps the
    // sums below small: 16384 by 16384 at 32 bits is 1 GiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    const int bpp = header.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return std::nullopt;
    // A count of zero means a full table at palette depths, so 8 bits gives 256 entries, and no
    // table at 24 or 32 bits. A table given at those depths still counts towards the pixel offset.
    std::uint32_t colourCount = coloursUsed;
    if (colourCount == 0)
        colourCount = bpp <= 8 ? (1u << bpp) : 0;
    if (colourCount > 256 || (bpp <= 8 && colourCount > (1u << bpp)))
        return std::nullopt;

    header.headerSize = static_cast<int>(headerSize);
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.colourCount = static_cast<int>(colourCount);
    // The pixels are taken to follow the table directly: a 40-byte header with 256 four-byte
    // entries puts them at 1064.
    header.pixelsOffset = headerSize + static_cast<std::size_t>(colourCount) *
                                           static_cast<std::size_t>(header.colourEntrySize);
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    if (header.pixelsOffset + stride * static_cast<std::uint64_t>(height) > dataSize)
        return std::nullopt;
    return header;
}

SkinDib LoadSkinDib(std::span<const std::uint8_t> fileBytes) {
    if (fileBytes.size() < kFileHeaderSize || fileBytes[0] != 'B' || fileBytes[1] != 'M')
        return {};
    SkinDib dib;
    try {
        // Sized to the whole file, so copying everything after the file header leaves the 14 zero
        // bytes at the end.
        dib.block.assign(fileBytes.size(), 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::copy(fileBytes.begin() + kFileHeaderSize, fileBytes.end(), dib.block.begin());
    if (!ReadSkinDibHeader(dib))
        return {};
    return dib;
}

SkinDib LoadSkinDib(QIODevice& file) {
    const qint64 length = file.size();
    char fileHeader[kFileHeaderSize];
    if (length < static_cast<qint64>(kFileHeaderSize) ||
        file.read(fileHeader, kFileHeaderSize) != static_cast<qint64>(kFileHeaderSize))
        return {};
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return {};
    SkinDib dib;
    try {
        dib.block.assign(static_cast<std::size_t>(length), 0);
    } catch (const std::bad_alloc&) {
        return {};
    } catch (const std::length_error&) {
        return {};
    }
    const qint64 rest = length - static_cast<qint64>(kFileHeaderSize);
    if (rest > 0 && file.read(reinterpret_cast<char*>(dib.block.data()), rest) != rest)
        return {};
    if (!ReadSkinDibHeader(dib))
        return {};
    return dib;
}

int SkinDibWidth(const SkinDib& dib) {
    const auto header = ReadSkinDibHeader(dib);
    return header ? header->width : 0;
}

int SkinDibHeight(const SkinDib& dib) {
    const auto header = ReadSkinDibHeader(dib);
    return header ? header->height : 0;
}

int SkinDibColourCount(const SkinDib& dib) {
    const auto header = ReadSkinDibHeader(dib);
    return header ? header->colourCount : 0;
}

std::size_t SkinDibPixels(const SkinDib& dib) {
    const auto header = ReadSkinDibHeader(dib);
    return header ? header->pixelsOffset : 0;
}

std::vector<QRgb> SkinDibColours(const SkinDib& dib) {
    std::vector<QRgb> colours;
    const auto header = ReadSkinDibHeader(dib);
    if (!header)
        return colours;
    colours.reserve(static_cast<std::size_t>(header->colourCount));
    // The table starts right after the header; entries are stored blue first, so the bytes are
    // swapped into RGB order.
    const std::uint8_t* entry = dib.block.data() + header->headerSize;
    for (int i = 0; i < header->colourCount; ++i, entry += header->colourEntrySize)
        colours.push_back(qRgb(entry[2], entry[1], entry[0]));
    return colours;
}
