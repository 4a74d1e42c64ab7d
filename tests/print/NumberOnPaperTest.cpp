// Numbers on paper rounded to their digits, and in full for spreadsheets.
#include "print/NumberOnPaper.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(NumberOnPaper, RoundsNeverCutsAndSaysEveryValueInOneWord) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        // The inverse of [[1,2],[3,4]] as elimination computes it.
        {-1.9999999999999996, 10, "-2"},
        {0.9999999999999998, 10, "1"},
        {1.4999999999999998, 10, "1.5"},
        {-0.49999999999999994, 10, "-0.5"},
        {0.15999999999999792, 10, "0.16"},
        {1.0 / 3, 10, "0.3333333333"},
        {2.0 / 3, 10, "0.6666666667"},
        {1.4142135623730951, 10, "1.414213562"},
        {1.4142135623730951, 6, "1.41421"},
        {9.999999999999, 6, "10"},
        {0.0, 10, "0"},
        {-0.0, 10, "0"},
        {12345678901.0, 10, "12345678900"},
        // More whole digits than the program's number format writes: exponent form, no "INF!".
        {-2.5e11, 10, "-2.5e11"},
        {123456789012.0, 10, "1.23456789e11"},
        {0.001, 10, "0.001"},
        {0.00015018239652930855, 10, "0.0001501823965"},
        {1e-7, 10, "1e-7"},
        {-1.1276404038266872e-10, 4, "-1.128e-10"},
        {kInf, 10, "inf"},
        {-kInf, 10, "-inf"},
        {kNaN, 10, "nan"},
        {-kNaN, 10, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberOnPaper(c.value, c.digits), c.text) << c.value << " with " << c.digits;
}

TEST(NumberOnPaper, InFullReadsBackAsTheSameDouble) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.3333333333333333"},
        {1e-7, "1e-07"},
        {-2.5e11, "-2.5e+11"},
        {1.4142135623730951, "1.4142135623730951"},
        {-1.9999999999999996, "-1.9999999999999996"},
    };
    for (const auto& c : cases) {
        const std::string text = NumberInFull(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value) << text;
    }
    // The same words as on paper, never "-nan"; a zero without its sign.
    EXPECT_EQ(NumberInFull(-kNaN), "nan");
    EXPECT_EQ(NumberInFull(-kInf), "-inf");
    EXPECT_EQ(NumberInFull(-0.0), "0");
}
