// Skin bitmap reader: load any bytes, then paint every kind of rectangle from the result into a
// small surface, as the windows do with their backgrounds and sprite sheets.
#include "platform/DeviceContext.h"
#include "skin/PaintSkinPart.h"
#include "skin/SkinDib.h"
#include "skin/SkinPalette.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SkinDib dib = LoadSkinDib(std::span<const std::uint8_t>(data, size));
    SkinPalette palette;
    CreateSkinPalette(dib, palette);
    if (dib.IsEmpty())
        return 0;

    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(0);
    DeviceContext dc(image);
    const int w = SkinDibWidth(dib), h = SkinDibHeight(dib);
    const Rect picture{0, 0, w, h};
    PaintSkinBackground(dc, dib);
    PaintSkinPart(dc, Rect{0, 0, 16, 16}, dib, Rect{w - 8, h - 8, w + 8, h + 8});
    PaintSkinPart(dc, Rect{-5, -5, 11, 11}, dib, Rect{-8, -8, 8, 8});
    PaintSkinPart(dc, Rect{0, 0, 64, 48}, dib, picture);            // scaled
    PaintSkinPart(dc, Rect{10, 10, 13, 12}, dib, Rect{0, 0, w, 1}); // scaled down
    // Rectangles taken from the input's last bytes, as a window's table might hold any.
    if (size >= 8) {
        const std::uint8_t* t = data + size - 8;
        const Rect src{t[0] - 32, t[1] - 32, t[2] * 64, t[3] * 64};
        const Rect dest{t[4] - 64, t[5] - 64, t[4] - 64 + src.Width(), t[5] - 64 + src.Height()};
        PaintSkinPart(dc, dest, dib, src);
    }
    return 0;
}
