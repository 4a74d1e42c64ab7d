#include "tool/NoteLayout.h"

#include <gtest/gtest.h>

namespace {

// Every character is as wide as the text is tall, over four; rows are two pixels taller.
int CountedWidth(std::string_view text, int size) {
    int characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return characters * size / 4;
}
const NoteMeasure kMeasure{CountedWidth, [](int size) { return size + 2; }};

TEST(NoteLayout, TakesTheLargestSizeAtWhichTheWholeNoteFits) {
    // 12 pixels: 4 characters a row of 12 pixels, 14-pixel rows.
    NoteLayout layout = LayOutNote("ab cd", 12, 28, 12, 8, kMeasure);
    EXPECT_EQ(layout.pixelSize, 12);
    EXPECT_EQ(layout.rows, (std::vector<std::string>{"ab", "cd"}));
    EXPECT_FALSE(layout.cut);

    // At 12 to 9 pixels the three words take a row each, too tall for 24 pixels; at 8 two
    // share a row.
    layout = LayOutNote("uno dos tres", 14, 24, 12, 8, kMeasure);
    EXPECT_EQ(layout.pixelSize, 8);
    EXPECT_EQ(layout.rows, (std::vector<std::string>{"uno dos", "tres"}));
    EXPECT_FALSE(layout.cut);
}

TEST(NoteLayout, AWordWiderThanTheBoxIsBrokenBetweenCharacters) {
    const NoteLayout layout = LayOutNote("en /ruta/ñandú.bak y", 12, 100, 8, 8, kMeasure);
    EXPECT_EQ(layout.rows, (std::vector<std::string>{"en", "/ruta/", "ñandú.", "bak y"}));
    for (const std::string& row : layout.rows)
        EXPECT_LE(CountedWidth(row, 8), 12) << row;
}

TEST(NoteLayout, WhatDoesNotFitAtTheSmallestSizeEndsInAnEllipsis) {
    const NoteLayout layout = LayOutNote("uno dos tres cuatro cinco", 14, 20, 8, 8, kMeasure);
    EXPECT_TRUE(layout.cut);
    // Two rows of ten pixels; the last keeps what fits beside the mark.
    EXPECT_EQ(layout.rows, (std::vector<std::string>{"uno dos", "tres…"}));
}

} // namespace
