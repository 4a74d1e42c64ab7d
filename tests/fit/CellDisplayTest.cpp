// What a grid cell draws for its stored text: numbers fitted and right-aligned, other texts
// from their first character, and whether the cell owes the user a tooltip.
#include "fit/CellDisplay.h"

#include <gtest/gtest.h>

TEST(CellDisplayTest, NumbersAreFittedWordsCutAndOnlyWholePicturesNeedNoTooltip) {
    const MeasureText characters = [](std::string_view t) { return static_cast<int>(t.size()); };
    struct Case {
        const char* stored;
        int width;
        const char* text;
        bool alignRight, whole;
    } cases[] = {
        {"", 5, "", true, true},
        {"1.5", 5, "1.5", true, true},
        {"-.9999999999", 5, "-1", true, false},
        {"1,666666666", 5, "1,667", true, false},
        {"INF!", 5, "INF!", false, true},
        {"Singular matrix", 5, "Singular matrix", false, false},
        {"1.2.3", 5, "1.2.3", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const CellPicture picture = PictureOfCell(c.stored, c.width, characters);
        EXPECT_EQ(picture.text, c.text);
        EXPECT_EQ(picture.alignRight, c.alignRight);
        EXPECT_EQ(picture.whole, c.whole);
    }
}
