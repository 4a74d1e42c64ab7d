/*
 * Turns a BmpFields description into the bytes of a BMP file: a 14-byte file header, the info
 * header, the colour table, then the pixel rows padded to four bytes. Values go out as given, with
 * no checks, so a test can make a file that contradicts itself. Tests pass the result straight to
 * a loader or put it on disk with WriteFile.
 */
#include "BmpBuilder.h"

#include <fstream>

namespace {
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Low half first keeps the file little-endian: 0x0A0B0C0D is stored as 0D 0C 0B 0A.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
} // namespace

std::vector<std::uint8_t> BuildBmp(const BmpFields& fields) {
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put32(out, 0); // file size: not read
    Put32(out, 0);
    Put32(out, 0); // pixel offset: not read
    Put32(out, fields.headerSize);
    // The 12-byte layout has 16-bit sizes and no room for compression or coloursUsed, so those two
    // fields are ignored here.
    if (fields.headerSize == 12) {
        Put16(out, static_cast<std::uint32_t>(fields.width));
        Put16(out, static_cast<std::uint32_t>(fields.height));
        Put16(out, 1);
        Put16(out, fields.bitsPerPixel);
    } else {
        Put32(out, static_cast<std::uint32_t>(fields.width));
        Put32(out, static_cast<std::uint32_t>(fields.height));
        Put16(out, 1);
        Put16(out, fields.bitsPerPixel);
        Put32(out, fields.compression);
        Put32(out, 0);
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, fields.coloursUsed);
        Put32(out, 0);
        // Pads longer headers with zeros: a 108-byte one grows from 54 bytes to 122. The sum is
        // 32-bit, so a header size of 0xFFFFFFFF wraps to 13 and adds nothing.
        while (out.size() < 14 + fields.headerSize)
            out.push_back(0);
    }
    for (QRgb c : fields.colours) {
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        // Table entries take three bytes after the 12-byte header and four after the others.
        if (fields.headerSize != 12)
            out.push_back(0);
    }
    // A negative height is written with its sign, but as many rows follow as for the positive one.
    const int rows = fields.height < 0 ? -fields.height : fields.height;
    const int width = fields.width < 0 ? 0 : fields.width;
    // Rounds the row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, so 16 bytes.
    const std::size_t stride =
        ((static_cast<std::size_t>(width) * fields.bitsPerPixel + 31) / 32) * 4;
    for (int r = 0; r < rows; ++r) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < width && stride > 0; ++x) {
            const std::uint32_t v = fields.pixel(x, r);
            switch (fields.bitsPerPixel) {
            case 1:
                // The leftmost pixel takes the highest bit: x = 9 goes to bit 6 of byte 1.
                row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
                break;
            case 4:
                row[x / 2] |= static_cast<std::uint8_t>((v & 0xF) << (x % 2 ? 0 : 4));
                break;
            case 8:
                row[x] = static_cast<std::uint8_t>(v);
                break;
            case 24:
            case 32: {
                const std::size_t at = static_cast<std::size_t>(x) * (fields.bitsPerPixel / 8);
                // Blue comes first in the file; at 32 bits the fourth byte stays 0.
                row[at] = v & 0xFF;
                row[at + 1] = (v >> 8) & 0xFF;
                row[at + 2] = (v >> 16) & 0xFF;
                break;
            }
            // Depths such as 2 and 16 get zeroed rows of the right length.
            default:
                break;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    out.resize(out.size() - static_cast<std::size_t>(fields.dropBytes));
    return out;
}

std::vector<QRgb> RampColours(int n) {
    std::vector<QRgb> colours;
    for (int i = 0; i < n; ++i)
        colours.push_back(qRgb(i, 255 - i, i / 2));
    return colours;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}
