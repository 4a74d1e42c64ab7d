/*
 * Paints parts of small generated pictures onto a QImage and reads the pixels back. Pictures go
 * from BuildBmp through LoadSkinDib to PaintSkinPart or PaintSkinBackground, with a DeviceContext
 * wrapping the target image. Table indices depend on the stored position, so a colour on the
 * surface tells which source pixel landed there. Surfaces start in one sentinel colour, which
 * marks whatever was not painted.
 */
#include "skin/PaintSkinPart.h"
#include "BmpBuilder.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

// No ramp colour can equal this: red 1 would need green 254. A pixel that still has it was
// therefore not painted from a ramp table.
constexpr QRgb kSentinel = qRgb(1, 2, 3);

QImage Surface(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kSentinel);
    return image;
}

// 8-bit picture, 4 wide and 150 high, whose stored row m (bottom-up) holds the value m.
SkinDib StoredRowPicture() {
    // The value is the row number, at most 149, so it fits the 256-entry table and differs for
    // each row.
    return LoadSkinDib(BuildBmp(BmpFields{40, 4, 150, 8, 0, 0, RampColours(256), [](int, int row) {
                                              return static_cast<std::uint32_t>(row);
                                          }}));
}

// Must stay the same formula as RampColours, since expected pixels are computed here and drawn
// ones come from that table.
QRgb Ramp(int i) {
    return qRgb(i, 255 - i, i / 2);
}

} // namespace

// Source rows 0 to 50 of a 150-row picture come from stored rows 100 to 149, the top row
// of the picture being the last one stored.
TEST(PaintSkinPart, UnscaledCopyTurnsTheBottomUpRows) {
    const SkinDib dib = StoredRowPicture();
    QImage image = Surface(10, 60);
    DeviceContext dc(image);
    // Both rectangles are 4 by 50 and exclude their right and bottom edges, so columns 3 to 6 and
    // rows 5 to 54 are painted.
    EXPECT_TRUE(PaintSkinPart(dc, Rect{3, 5, 7, 55}, dib, Rect{0, 0, 4, 50}));
    for (int y = 0; y < 50; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(image.pixel(3, 5 + y), Ramp(149 - y));
        EXPECT_EQ(image.pixel(6, 5 + y), Ramp(149 - y));
    }
    // One probe just outside each side: left, right, above and below.
    EXPECT_EQ(image.pixel(2, 5), kSentinel);
    EXPECT_EQ(image.pixel(7, 5), kSentinel);
    EXPECT_EQ(image.pixel(3, 4), kSentinel);
    EXPECT_EQ(image.pixel(3, 55), kSentinel);

    // The last three picture rows, 147 to 149, are stored rows 2, 1 and 0, so the top painted row
    // shows 2 and the bottom one 0.
    EXPECT_TRUE(PaintSkinPart(dc, Rect{0, 0, 2, 3}, dib, Rect{1, 147, 3, 150}));
    EXPECT_EQ(image.pixel(0, 0), Ramp(2));
    EXPECT_EQ(image.pixel(1, 2), Ramp(0));
}

// Rectangles reaching outside the picture or the surface draw only what exists on both.
TEST(PaintSkinPart, ClipsToPictureAndSurface) {
    const SkinDib dib = StoredRowPicture();
    struct Case {
        const char* name;
        Rect dest, src;
        int drawn;
    };
    // The counts come from clipping on both sides. In the fourth case columns 0 to 3 of the
    // surface ask for source columns 2 to 5, of which only 2 and 3 exist, and only rows 8 and 9
    // are on the surface: 2 * 2.
    const Case cases[] = {
        {"source above and left of the picture", {0, 0, 6, 6}, {-2, -2, 4, 4}, 4 * 4},
        {"source below and right of the picture", {0, 0, 6, 6}, {2, 146, 8, 152}, 2 * 4},
        {"source entirely outside", {0, 0, 6, 6}, {10, 0, 16, 6}, 0},
        {"destination over the surface's edges", {-2, 8, 4, 14}, {0, 0, 6, 6}, 2 * 2},
        {"destination entirely off the surface", {20, 20, 24, 24}, {0, 0, 4, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Surface(10, 10);
        DeviceContext dc(image);
        PaintSkinPart(dc, c.dest, dib, c.src);
        int drawn = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                if (image.pixel(x, y) == kSentinel)
                    continue;
                ++drawn;
                // Clipping must not shift the picture, so the source row is worked out from the
                // unclipped rectangles. With source top -2 and destination top 0, surface row 2
                // shows picture row 0.
                const int sy = c.src.top + (y - c.dest.top);
                EXPECT_EQ(image.pixel(x, y), Ramp(149 - sy)) << x << ", " << y;
            }
        EXPECT_EQ(drawn, c.drawn);
    }
}

// Unequal sizes scale with the nearest pixel.
TEST(PaintSkinPart, DifferentSizesScale) {
    // The lower picture row holds indices 0 and 1, the upper one 2 and 3.
    const SkinDib dib =
        LoadSkinDib(BuildBmp(BmpFields{40, 2, 2, 8, 0, 4, RampColours(4), [](int x, int row) {
                                           return static_cast<std::uint32_t>(x + 2 * row);
                                       }}));
    QImage image = Surface(4, 4);
    DeviceContext dc(image);
    // Each source pixel becomes a 2 by 2 block: (0, 0) shows index 2 and (3, 3) shows index 1.
    EXPECT_TRUE(PaintSkinPart(dc, Rect{0, 0, 4, 4}, dib, Rect{0, 0, 2, 2}));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(x, y), Ramp(x / 2 + 2 * (1 - y / 2))) << x << ", " << y;
}

TEST(PaintSkinPart, IndexBeyondTheTableIsColourZero) {
    // BuildBmp writes index 200 although the table has two entries, so the fallback has to happen
    // when the picture is read or drawn.
    const SkinDib dib = LoadSkinDib(
        BuildBmp(BmpFields{40, 2, 1, 8, 0, 2, {qRgb(10, 20, 30), qRgb(200, 0, 0)}, [](int x, int) {
                               return x == 0 ? 1u : 200u;
                           }}));
    QImage image = Surface(2, 1);
    DeviceContext dc(image);
    PaintSkinPart(dc, Rect{0, 0, 2, 1}, dib, Rect{0, 0, 2, 1});
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(10, 20, 30));
}

TEST(PaintSkinPart, EmptyPictureDrawsNothing) {
    QImage image = Surface(4, 4);
    DeviceContext dc(image);
    // An empty picture is reported as false, and the comparison below shows that neither call
    // touched a pixel.
    EXPECT_FALSE(PaintSkinPart(dc, Rect{0, 0, 4, 4}, SkinDib{}, Rect{0, 0, 4, 4}));
    PaintSkinBackground(dc, SkinDib{});
    EXPECT_EQ(image, Surface(4, 4));
}

// A background smaller than the window leaves the rest of the window as it was.
TEST(PaintSkinPart, BackgroundCoversOnlyItsOwnSize) {
    // The window exceeds the 4 by 150 picture both ways, so column 4 and row 150 are the first
    // ones left alone.
    QImage image = Surface(8, 200);
    DeviceContext dc(image);
    PaintSkinBackground(dc, StoredRowPicture());
    EXPECT_EQ(image.pixel(0, 0), Ramp(149));
    EXPECT_EQ(image.pixel(3, 149), Ramp(0));
    EXPECT_EQ(image.pixel(4, 0), kSentinel);
    EXPECT_EQ(image.pixel(0, 150), kSentinel);
}
