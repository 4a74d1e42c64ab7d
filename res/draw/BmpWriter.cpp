/*
 * Builds the complete bitmap in memory, headers first, then colour table, then pixels, and writes
 * it to disk in one call. Put16 and Put32 append numbers low byte first, so the output does not
 * depend on the machine's byte order. The sizes are computed before anything is appended, because
 * the headers at the front already state them.
 */
#include "res/draw/BmpWriter.h"

#include <cstdint>
#include <fstream>

namespace {

void Put16(std::vector<char>& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

} // namespace

bool WriteBmp8(const std::string& path, const IndexedPicture& picture,
               const std::vector<QRgb>& palette) {
    constexpr std::uint32_t kInfoSize = 40;
    constexpr std::uint32_t kColours = 256;
    // Rounds the width up to a multiple of 4: 30 gives 33 & ~3 = 32, so two padding bytes per row,
    // and 32 stays 32.
    const std::uint32_t stride = (static_cast<std::uint32_t>(picture.width) + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t pixelOffset = 14 + kInfoSize + kColours * 4;

    std::vector<char> out;
    out.reserve(pixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, pixelOffset + pixelBytes);
    Put32(out, 0);
    Put32(out, pixelOffset);

    Put32(out, kInfoSize);
    Put32(out, static_cast<std::uint32_t>(picture.width));
    Put32(out, static_cast<std::uint32_t>(picture.height)); // positive: rows bottom-up
    Put16(out, 1);                                          // planes
    Put16(out, 8);                                          // bits per pixel
    Put32(out, 0);                                          // uncompressed
    Put32(out, pixelBytes);
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, kColours);
    Put32(out, 0);

    for (std::uint32_t i = 0; i < kColours; ++i) {
        // A palette shorter than 256 is filled up with black, and entries past 256 are left out.
        // Each entry is stored blue first with a zero fourth byte.
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.push_back(static_cast<char>(qBlue(c)));
        out.push_back(static_cast<char>(qGreen(c)));
        out.push_back(static_cast<char>(qRed(c)));
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::uint8_t* row =
            picture.indices.data() + static_cast<std::size_t>(y) * picture.width;
        out.insert(out.end(), row, row + picture.width);
        out.insert(out.end(), stride - static_cast<std::uint32_t>(picture.width), 0);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open ends here as false too, since writing to a failed stream does nothing.
    return static_cast<bool>(file);
}
