#pragma once

#include <QRgb>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Small BMP files made in the test, field by field, so every reader path can be reached.
struct BmpFields {
    std::uint32_t headerSize = 40; // 12 writes the core layout
    std::int32_t width = 4;
    std::int32_t height = 3;
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<QRgb> colours; // the colour table as written
    // Value of the pixel at column x of the row stored at `storedRow` (0 = first in the file,
    // the bottom row): a table index, or 0xRRGGBB at 24 and 32 bits.
    std::function<std::uint32_t(int x, int storedRow)> pixel = [](int, int) { return 0u; };
    int dropBytes = 0; // cut from the end of the file
};

std::vector<std::uint8_t> BuildBmp(const BmpFields& fields);

// A table of n entries, entry i = (i, 255 - i, i / 2).
std::vector<QRgb> RampColours(int n);

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
