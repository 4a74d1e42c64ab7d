/*
 * Checks which BMP files LoadSkinDib accepts and what is then read from them. Files are built in
 * memory from BmpFields, damaged where needed, and loaded from a byte vector or an open QFile.
 * Accepted pictures are checked through their size, colour count and pixel offset, by painting
 * them, and by building a palette from their table. A refused file comes back as an empty SkinDib,
 * which the accessors and CreateSkinPalette must also cope with.
 */
#include "skin/SkinDib.h"
#include "BmpBuilder.h"
#include "skin/PaintSkinPart.h"
#include "skin/SkinPalette.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

SkinDib Load(const BmpFields& fields) {
    return LoadSkinDib(BuildBmp(fields));
}

// Every pixel of the picture, drawn at its own size and read back top-down.
QImage Decode(const SkinDib& dib) {
    // Pixels are read by painting, so the comparison also covers the row length and offsets that
    // PaintSkinPart uses. Source and target are the same rectangle, so nothing is scaled.
    QImage image(SkinDibWidth(dib), SkinDibHeight(dib), QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    DeviceContext dc(image);
    const Rect whole{0, 0, image.width(), image.height()};
    EXPECT_TRUE(PaintSkinPart(dc, whole, dib, whole));
    return image;
}

struct LayoutCase {
    const char* name;
    BmpFields fields;
    int colourCount;
    // Counted from the info header, because the loaded block leaves out the 14-byte file header.
    std::size_t pixelsOffset;
};

} // namespace

// Both header layouts, every depth, the colours-used field and the longer headers that extend
// the 40-byte one: sizes, colour count, where the rows start, and every pixel decoded.
TEST(SkinDib, ReadsEveryAcceptedLayout) {
    // Values may exceed the depth: at 4 bits, x = 4 in row 3 gives 27, which BuildBmp stores as
    // 11. The check below applies the same mask.
    auto pattern = [](int x, int row) { return static_cast<std::uint32_t>(x * 3 + row * 5); };
    auto rgb = [](int x, int row) {
        return static_cast<std::uint32_t>(x * 0x10203 + row * 0x50301);
    };
    // The offset is the header plus the table: 40 + 2 * 4 = 48 for the 1-bit case, and 12 + 16 * 3
    // = 60 for the 4-bit core header. Odd widths make the row padding matter. The case with 16
    // colours used keeps its indices below 16, since the table ends there.
    const LayoutCase cases[] = {
        {"1 bit, 9 wide",
         {40, 9, 3, 1, 0, 0, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, pattern},
         2,
         48},
        {"4 bits, odd width", {40, 5, 4, 4, 0, 0, RampColours(16), pattern}, 16, 40 + 64},
        {"8 bits", {40, 7, 3, 8, 0, 0, RampColours(256), pattern}, 256, 1064},
        {"8 bits, 16 colours used",
         {40, 6, 2, 8, 0, 16, RampColours(16),
          [](int x, int r) { return static_cast<std::uint32_t>((x + r) % 16); }},
         16,
         40 + 64},
        {"24 bits", {40, 5, 3, 24, 0, 0, {}, rgb}, 0, 40},
        {"32 bits", {40, 3, 2, 32, 0, 0, {}, rgb}, 0, 40},
        {"core header, 4 bits", {12, 5, 3, 4, 0, 0, RampColours(16), pattern}, 16, 12 + 48},
        {"core header, 8 bits", {12, 3, 2, 8, 0, 0, RampColours(256), pattern}, 256, 12 + 768},
        {"108-byte header", {108, 4, 2, 8, 0, 0, RampColours(256), pattern}, 256, 108 + 1024},
        {"124-byte header", {124, 4, 2, 8, 0, 0, RampColours(256), pattern}, 256, 124 + 1024},
        {"52-byte header", {52, 4, 2, 8, 0, 0, RampColours(256), pattern}, 256, 52 + 1024},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SkinDib dib = Load(c.fields);
        // Stops here on a refused file, as the size and pixel checks would only repeat the
        // failure.
        ASSERT_FALSE(dib.IsEmpty());
        EXPECT_EQ(SkinDibWidth(dib), c.fields.width);
        EXPECT_EQ(SkinDibHeight(dib), c.fields.height);
        EXPECT_EQ(SkinDibColourCount(dib), c.colourCount);
        EXPECT_EQ(SkinDibPixels(dib), c.pixelsOffset);

        const QImage image = Decode(dib);
        // High depths are handled apart because they hold colours instead of indices, and because
        // shifting a 32-bit value by 32 is undefined.
        const std::uint32_t mask =
            c.fields.bitsPerPixel >= 24 ? 0xFFFFFF : (1u << c.fields.bitsPerPixel) - 1;
        for (int y = 0; y < c.fields.height; ++y)
            for (int x = 0; x < c.fields.width; ++x) {
                // Picture row 0 is the last row stored: with height 3, y = 0 asks for stored row
                // 2.
                const std::uint32_t value = c.fields.pixel(x, c.fields.height - 1 - y) & mask;
                // An RGB32 image returns pixels with full alpha, so the expected colour needs it
                // too.
                const QRgb expected = c.fields.bitsPerPixel >= 24 ? (0xFF000000u | value)
                                                                  : c.fields.colours.at(value);
                ASSERT_EQ(image.pixel(x, y), expected) << "pixel " << x << ", " << y;
            }
    }
}

// The reader trusts no header field: each of these files is refused, so no later read can
// leave the block.
TEST(SkinDib, RefusesFilesItCannotReadSafely) {
    // A readable file that each case alters in a field or two, so a refusal can be traced to that
    // change.
    const BmpFields good{40, 4, 3, 8, 0, 0, RampColours(256)};
    struct Refusal {
        const char* name;
        std::function<void(BmpFields&)> change;
    };
    // Where a case changes more than one field, the others mostly keep the file small or the table
    // in step: width 16385 goes with height 1, and 257 colours come with 257 entries. In the last
    // case coloursUsed is 0, which at 8 bits means 256 entries or 1024 bytes, but only 400 bytes
    // of table and 4 of pixels follow.
    const Refusal cases[] = {
        {"width 0", [](BmpFields& s) { s.width = 0; }},
        {"negative width", [](BmpFields& s) { s.width = -4; }},
        {"top-down rows (negative height)", [](BmpFields& s) { s.height = -3; }},
        {"height 0", [](BmpFields& s) { s.height = 0; }},
        {"width over 16384", [](BmpFields& s) { s.width = 16385, s.height = 1; }},
        {"height over 16384", [](BmpFields& s) { s.width = 1, s.height = 16385; }},
        {"16 bits", [](BmpFields& s) { s.bitsPerPixel = 16, s.colours.clear(); }},
        {"2 bits", [](BmpFields& s) { s.bitsPerPixel = 2, s.colours.resize(4); }},
        {"0 bits", [](BmpFields& s) { s.bitsPerPixel = 0; }},
        {"run-length compression", [](BmpFields& s) { s.compression = 1; }},
        {"bit-field compression", [](BmpFields& s) { s.compression = 3; }},
        {"257 colours used",
         [](BmpFields& s) { s.coloursUsed = 257, s.colours = RampColours(257); }},
        {"huge colours used", [](BmpFields& s) { s.coloursUsed = 0x10000; }},
        {"17 colours at 4 bits", [](BmpFields& s) { s.bitsPerPixel = 4, s.coloursUsed = 17; }},
        {"3 colours at 1 bit",
         [](BmpFields& s) { s.bitsPerPixel = 1, s.coloursUsed = 3, s.colours.resize(3); }},
        {"header size 64", [](BmpFields& s) { s.headerSize = 64; }},
        {"header size 0xFFFFFFFF", [](BmpFields& s) { s.headerSize = 0xFFFFFFFF; }},
        {"core header, 16 bits",
         [](BmpFields& s) { s.headerSize = 12, s.bitsPerPixel = 16, s.colours.clear(); }},
        {"core header, width 0", [](BmpFields& s) { s.headerSize = 12, s.width = 0; }},
        {"rows one byte short", [](BmpFields& s) { s.dropBytes = 1; }},
        {"colour table cut short", [](BmpFields& s) { s.colours.resize(100), s.height = 1; }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so changes do not add up.
        BmpFields fields = good;
        c.change(fields);
        const SkinDib dib = Load(fields);
        EXPECT_TRUE(dib.IsEmpty());
        // The accessors must give 0 for an empty picture and not read a header that is not there.
        EXPECT_EQ(SkinDibWidth(dib), 0);
        EXPECT_EQ(SkinDibColourCount(dib), 0);
    }
    EXPECT_FALSE(Load(good).IsEmpty()) << "the unchanged file is read";

    // The largest picture the header may claim, with one row present.
    BmpFields huge = good;
    huge.width = 16384, huge.height = 1;
    std::vector<std::uint8_t> claimed = BuildBmp(huge);
    // Height is the third header field, at bytes 22 to 25, low byte first, so 00 40 reads as
    // 0x4000. The file then claims 16384 rows of 16384 bytes but holds one.
    claimed[14 + 8] = 0x00, claimed[14 + 9] = 0x40; // height 16384
    EXPECT_TRUE(LoadSkinDib(claimed).IsEmpty());
    BmpFields widest = good;
    widest.width = 16384, widest.height = 1;
    // Together with the refusal of 16385 above, this pins the limit to the exact value.
    EXPECT_FALSE(Load(widest).IsEmpty()) << "16384 is still allowed";
}

TEST(SkinDib, RefusesShortAndForeignFiles) {
    EXPECT_TRUE(LoadSkinDib(std::vector<std::uint8_t>{}).IsEmpty());
    // Thirteen bytes, one fewer than the file header needs.
    EXPECT_TRUE(LoadSkinDib(std::vector<std::uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                    .IsEmpty());
    // A file of exactly 14 bytes that starts with "BM" leaves a header size of 0.
    std::vector<std::uint8_t> fourteen(14, 0);
    fourteen[0] = 'B', fourteen[1] = 'M';
    EXPECT_TRUE(LoadSkinDib(fourteen).IsEmpty());
    std::vector<std::uint8_t> png = BuildBmp(BmpFields{});
    png[0] = 0x89, png[1] = 'P';
    EXPECT_TRUE(LoadSkinDib(png).IsEmpty());
}

// Read from a real file: the block is as long as the file, holds it from offset 14 and ends
// with 14 zero bytes; the file stays open.
TEST(SkinDib, LoadsFromAnOpenFile) {
    // The directory and the files in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("BACK.BMP")).toStdString();
    const std::vector<std::uint8_t> bytes =
        BuildBmp(BmpFields{40, 5, 3, 8, 0, 0, RampColours(256),
                           [](int x, int r) { return static_cast<std::uint32_t>(x + 10 * r); }});
    WriteFile(path, bytes);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SkinDib dib = LoadSkinDib(file);
    EXPECT_TRUE(file.isOpen());
    // Dropping 14 bytes at the front and adding 14 zeros at the end leaves the length unchanged.
    ASSERT_EQ(dib.block.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin() + 14, bytes.end(), dib.block.begin()));
    EXPECT_TRUE(
        std::all_of(dib.block.end() - 14, dib.block.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(SkinDibWidth(dib), 5);

    // Rows of 5 pixels take 8 bytes, so the byte cut off is padding of the last stored row. The
    // file is refused even though no pixel is missing.
    WriteFile(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1));
    QFile shortFile(QString::fromStdString(path));
    ASSERT_TRUE(shortFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(LoadSkinDib(shortFile).IsEmpty());
}

TEST(SkinPalette, BuiltFromTheColourTableInOrder) {
    SkinPalette palette;
    // The colours-used field limits the palette to 16 entries, although 8 bits could address 256.
    EXPECT_TRUE(CreateSkinPalette(Load(BmpFields{40, 4, 2, 8, 0, 16, RampColours(16)}), palette));
    EXPECT_EQ(palette.version, 0x300);
    EXPECT_EQ(palette.entries, RampColours(16));

    SkinPalette core;
    // This header has no colours-used field, so the count of 16 follows from the 4-bit depth.
    EXPECT_TRUE(CreateSkinPalette(Load(BmpFields{12, 4, 2, 4, 0, 0, RampColours(16)}), core));
    EXPECT_EQ(core.entries, RampColours(16)) << "3-byte entries after the 12-byte header";

    // Starts with one entry to show that a failed call leaves the caller's palette alone, both for
    // a 24-bit picture without a table and for an empty one.
    SkinPalette untouched;
    untouched.entries = {qRgb(9, 9, 9)};
    EXPECT_FALSE(CreateSkinPalette(Load(BmpFields{40, 4, 2, 24, 0, 0, {}}), untouched));
    EXPECT_FALSE(CreateSkinPalette(SkinDib{}, untouched));
    EXPECT_EQ(untouched.entries.size(), 1u);
}
