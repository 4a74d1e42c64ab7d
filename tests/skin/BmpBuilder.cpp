#include "BmpBuilder.h"

#include <fstream>

namespace {
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
} // namespace

std::vector<std::uint8_t> BuildBmp(const BmpSpec& spec) {
    std::vector<std::uint8_t> out = {'B', 'M'};
    Put32(out, 0); // file size: not read
    Put32(out, 0);
    Put32(out, 0); // pixel offset: not read
    Put32(out, spec.headerSize);
    if (spec.headerSize == 12) {
        Put16(out, static_cast<std::uint32_t>(spec.width));
        Put16(out, static_cast<std::uint32_t>(spec.height));
        Put16(out, 1);
        Put16(out, spec.bitsPerPixel);
    } else {
        Put32(out, static_cast<std::uint32_t>(spec.width));
        Put32(out, static_cast<std::uint32_t>(spec.height));
        Put16(out, 1);
        Put16(out, spec.bitsPerPixel);
        Put32(out, spec.compression);
        Put32(out, 0);
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, spec.coloursUsed);
        Put32(out, 0);
        while (out.size() < 14 + spec.headerSize)
            out.push_back(0);
    }
    for (QRgb c : spec.colours) {
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        if (spec.headerSize != 12)
            out.push_back(0);
    }
    const int rows = spec.height < 0 ? -spec.height : spec.height;
    const int width = spec.width < 0 ? 0 : spec.width;
    const std::size_t stride =
        ((static_cast<std::size_t>(width) * spec.bitsPerPixel + 31) / 32) * 4;
    for (int r = 0; r < rows; ++r) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < width && stride > 0; ++x) {
            const std::uint32_t v = spec.pixel(x, r);
            switch (spec.bitsPerPixel) {
            case 1:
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
                const std::size_t at = static_cast<std::size_t>(x) * (spec.bitsPerPixel / 8);
                row[at] = v & 0xFF;
                row[at + 1] = (v >> 8) & 0xFF;
                row[at + 2] = (v >> 16) & 0xFF;
                break;
            }
            default:
                break;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    out.resize(out.size() - static_cast<std::size_t>(spec.dropBytes));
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
