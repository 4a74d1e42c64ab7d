#include "expr/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(FormatNumber, Table) {
    const struct {
        double value;
        int ndigits;
        bool approxMark;
        const char* text;
    } cases[] = {
        {0, 10, true, "~0"},
        {1.5, 10, true, "~1.5"},
        {1.5, 10, false, "1.5"},
        {2.0 / 3, 10, false, ".6666666667"},
        {2.0 / 3, 40, false, ".6666666666"},
        {-2.0 / 3, 6, true, "-.666667"},
        {-1.25, 10, true, "~-1.25"},
        {-7, 10, true, "~-7"},
        {100, 10, true, "~100"},
        {3.14159265358979, 10, true, "3.141592654"},
        {123.456, 6, true, "123.456"},
        {0.00012345, 6, true, ".000123"},
        {0.0001236, 6, true, ".000124"},
        {0.00098765, 4, false, ".0009"},
        {0.000001, 10, true, "~.000001"},
        {0.0000123456789, 10, false, ".0000123456"},
        {1e-12, 10, true, "~0"},
        {-1e-12, 10, false, "0"},
        {99.99999, 4, false, "100"},
        {12345678901.7, 40, false, "12345678901"},
        {0.5, 4, false, ".5"},
        {-0.0, 10, true, "~0"},
        {2.5, 1, false, "2"},         // rounds half to even at one digit
        {123456, 4, false, "123500"}, // whole part in full, digits past ndigits as zeros
        {1e10, 10, true, "10000000000"},
        {-99999999999.0, 11, true, "-99999999999"},
        {99999999999.9, 10, false, "INF!"}, // rounds up to twelve whole digits
        {1e11, 20, false, "INF!"},
        {-1e300, 20, false, "-INF!"},
        {1e-300, 10, true, "~0"},
        {5e-324, 40, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.ndigits));
        EXPECT_EQ(FormatNumber(c.value, c.ndigits, c.approxMark), c.text);
    }
}

TEST(FormatNumber, InfinitiesAndNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(inf, 10, true), "INF!");
    EXPECT_EQ(FormatNumber(-inf, 10, true), "-INF!");
    EXPECT_EQ(FormatNumber(std::nan(""), 10, true), "INF!");
}

// The text fits in 13 characters and reads back close to the value, for every magnitude the
// format can show.
TEST(FormatNumber, BoundAndRoundTrip) {
    for (int ndigits : {1, 4, 6, 10, 20, 40, 1000}) {
        for (int exponent = -15; exponent <= 12; ++exponent) {
            for (double mantissa : {1.0, 1.234567890123, 9.87654321, 9.9999999999999}) {
                for (double sign : {1.0, -1.0}) {
                    double value = sign * mantissa * std::pow(10.0, exponent);
                    std::string text = FormatNumber(value, ndigits, true);
                    SCOPED_TRACE(std::to_string(value) + " / " + std::to_string(ndigits) + " -> " +
                                 text);
                    ASSERT_LE(text.size(), 13u);
                    if (text.find("INF!") != std::string::npos) {
                        EXPECT_GE(std::fabs(value), 9.5e10); // may round up to 12 whole digits
                        continue;
                    }
                    std::string plain = text[0] == '~' ? text.substr(1) : text;
                    double back = std::stod(plain);
                    // Shown digits: min(ndigits, 10) significant, or decimals for small values.
                    // Shown: min(ndigits, 10) significant digits, or as many decimals
                    // (cut, not rounded) for small values.
                    double unit = std::pow(10.0, -std::min(ndigits, 10));
                    double tolerance = 1.5 * std::max(std::fabs(value) * 10 * unit, unit);
                    EXPECT_NEAR(back, value, tolerance);
                }
            }
        }
    }
}

} // namespace
