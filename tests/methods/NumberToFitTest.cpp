// A number's text fitted to a width as a spreadsheet shows it. Widths here count characters, so
// each case reads as the number of characters the box holds.
#include "methods/NumberToFit.h"

#include <gtest/gtest.h>

namespace {

int Characters(std::string_view text) {
    return static_cast<int>(text.size());
}

std::optional<std::string> Fit(std::string_view text, int width) {
    return NumberToFit(text, width, Characters);
}

} // namespace

TEST(NumberToFitTest, ShowsTheNumberAsWholeAsTheWidthAllows) {
    struct Case {
        const char* text;
        int width;
        const char* shown;
    } cases[] = {
        // Fits: the stored text itself, not a normalised one.
        {"1,50", 4, "1,50"},
        {"-.9999999999", 12, "-.9999999999"},
        {"-0", 2, "-0"},
        // Rounded to the decimals that fit; carries reach the whole part.
        {"-.9999999999", 4, "-1"},
        {"1.666666666", 5, "1.667"},
        {"1.666666666", 3, "1.7"},
        {"1.199999999", 5, "1.2"},
        {"9.9999", 3, "10"},
        {"99.96", 3, "100"},
        {"0.96", 2, "1"},
        {"-.6", 2, "-1"},
        {"-41.66666667", 6, "-41.67"},
        {"-41.66666667", 3, "-42"},
        // The text's own separator, mark and whole-part style stay.
        {"1,666666", 4, "1,67"},
        {"0.123456", 5, "0.123"},
        {".123456", 5, ".1235"},
        {"~-1.25", 4, "~-1"},
        // Small values keep a significant digit, else go to exponent form.
        {".0000123456", 6, ".00001"},
        {".0000123456", 5, "1e-5"},
        {"2.5e-3", 5, "0.003"},
        {"2.5e-3", 4, "3e-3"},
        // Whole parts that do not fit: exponent form, with as many digits as fit.
        {"12345678901", 7, "1.23e10"},
        {"-12345678901", 7, "-1.2e10"},
        {"12345678901", 4, "1e10"},
        {"1.5e5", 4, "2e5"},
        {"99999999999", 5, "1e11"},
        // Values that round to zero show "0", never "-0".
        {"-.0001", 3, "0"},
        {"-.4", 2, "0"},
        {"-0.000", 3, "0"},
        // Nothing fits: as many of "###" as the width takes.
        {"12345678901", 3, "###"},
        {"-12345678901", 2, "##"},
        {"5", 0, ""},
        {"-.9999999999", -20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        const std::optional<std::string> shown = Fit(c.text, c.width);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown, c.shown);
    }
}

TEST(NumberToFitTest, LeavesTextsThatAreNotNumbersToTheCaller) {
    for (const char* text : {"", "INF!", "-INF!", "- IMAG! -", "- - - - -", "abc", "1.2.3", "-",
                             ".", "1e", "1e+", "1,5,0", " 5", "5 ", "--5", "x1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Fit(text, 2).has_value());
        EXPECT_FALSE(Fit(text, 100).has_value());
    }
}

TEST(NumberToFitTest, MeasuresWithTheCallersWidthsAndStaysCheapOnHugeTexts) {
    // A font where digits take 6 pixels and everything else 3: "-1.67" is 3 + 6 + 3 + 12 = 24.
    const MeasureText pixels = [](std::string_view text) {
        int width = 0;
        for (char c : text)
            width += c >= '0' && c <= '9' ? 6 : 3;
        return width;
    };
    EXPECT_EQ(NumberToFit("-1.666666666", 24, pixels), "-1.67");
    EXPECT_EQ(NumberToFit("-1.666666666", 23, pixels), "-1.7");

    // Pasted texts with thousands of digits are still shown; an exponent past any int is not
    // a number the rule can place.
    const std::string longText = "." + std::string(5000, '0') + "7";
    EXPECT_EQ(Fit(longText, 7), "7e-5001");
    EXPECT_EQ(Fit(std::string(3000, '9'), 6), "1e3000");
    EXPECT_EQ(Fit("1e100000", 3), "###");
    EXPECT_FALSE(Fit("1e999999999999", 8).has_value());
}
