#pragma once

#include <QRgb>
#include <cstddef>
#include <cstdint>

// An uncompressed device-independent bitmap as the device context copies it: rows stored
// bottom-up, each padded to 4 bytes, pixels of 1, 4, 8, 24 or 32 bits. Whoever builds it has
// checked that `rows` holds `height` rows of `RowStride()` bytes and that `colours` holds
// `colourCount` entries; the copy still draws an index beyond the table as colour 0.
struct DibSource {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    const QRgb* colours = nullptr;
    int colourCount = 0;
    const std::uint8_t* rows = nullptr;

    std::size_t RowStride() const {
        return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) /
                32) *
               4;
    }
};
