/*
 * Times the copy of 8-bit skin pixels onto a 32-bit image, once for a whole background and once
 * for a button cut from a larger sheet. Each benchmark builds a bitmap file in memory and loads it
 * before the loop, so only painting is measured.
 */
#include "skin/PaintSkinPart.h"
#include "skin/SkinDib.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

// Lowest byte first, as bitmap files need: 1078 (0x436) becomes 36 04 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// An 8-bit skin file of the given size with a full colour table and varied pixels.
SkinDib EightBitSkin(int width, int height) {
    std::vector<std::uint8_t> file = {'B', 'M'};
    Put32(file, 0);
    Put32(file, 0);
    // Where the pixels start: 14 + 40 bytes of headers and 256 colours of 4 bytes.
    Put32(file, 1078);
    Put32(file, 40);
    Put32(file, static_cast<std::uint32_t>(width));
    Put32(file, static_cast<std::uint32_t>(height));
    // Two 16-bit fields in one: 1 plane, then 8 bits per pixel.
    Put32(file, 1 | (8 << 16));
    for (int i = 0; i < 6; ++i)
        Put32(file, 0);
    for (int i = 0; i < 256; ++i)
        Put32(file, static_cast<std::uint32_t>(i * 0x010307));
    // Bitmap rows are padded to a multiple of 4 bytes: 90 would give 92, while 300 and 600 stay.
    const int stride = (width + 3) / 4 * 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < stride; ++x)
            file.push_back(static_cast<std::uint8_t>(x * 7 + y * 3));
    return LoadSkinDib(file);
}

void BM_BackgroundCopy600x400(benchmark::State& state) {
    const SkinDib background = EightBitSkin(600, 400);
    QImage surface(600, 400, QImage::Format_RGB32);
    DeviceContext dc(surface);
    for (auto _ : state)
        PaintSkinBackground(dc, background);
    benchmark::DoNotOptimize(surface.constBits());
}
BENCHMARK(BM_BackgroundCopy600x400)->Unit(benchmark::kMicrosecond);

void BM_ButtonCopy90x50(benchmark::State& state) {
    const SkinDib sprites = EightBitSkin(300, 200);
    QImage surface(600, 400, QImage::Format_RGB32);
    DeviceContext dc(surface);
    // Both rectangles measure 90 x 50, so no scaling is asked for.
    for (auto _ : state)
        PaintSkinPart(dc, Rect{400, 300, 490, 350}, sprites, Rect{120, 64, 210, 114});
    benchmark::DoNotOptimize(surface.constBits());
}
BENCHMARK(BM_ButtonCopy90x50)->Unit(benchmark::kMicrosecond);

} // namespace
