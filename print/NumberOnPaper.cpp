/*
 * Turns a double into text in two ways: rounded for paper, or in full for reading back. Both
 * settle non-finite values and zero first, so the digit code sees only finite, nonzero numbers.
 * The rounded path splits the magnitude into digits and a power of ten, picks positional or
 * exponent form from that power, and puts the sign back last.
 */
#include "print/NumberOnPaper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The most whole digits the program's number format writes, and the furthest decimal a leading
// digit may stand at before a value is written in exponent form (as printf's %g does).
constexpr int kMostWholeDigits = 11;
constexpr int kFurthestDecimal = 4;

struct Rounded {
    std::string digits; // significant digits, no trailing zeros, at least one
    int exponent = 0;   // value = d.ddd * 10^exponent
};

// The exponent is read after rounding, so 9.99 at two digits is written 1.0e+01 and gives digits
// "1", exponent 1.
Rounded RoundedTo(double magnitude, int digits) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, digits - 1);
    const std::string_view written(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t e = written.find('e');
    Rounded rounded;
    for (char c : written.substr(0, e))
        if (c != '.')
            rounded.digits += c;
    rounded.digits.erase(std::max<std::size_t>(1, rounded.digits.find_last_not_of('0') + 1));
    rounded.exponent = std::atoi(std::string(written.substr(e + 1)).c_str());
    return rounded;
}

std::string Positional(const Rounded& rounded) {
    const std::string& digits = rounded.digits;
    const int whole = rounded.exponent + 1;
    // 0.00125 has digits "125" and exponent -3, so whole is -2 and two zeros follow the point.
    if (whole <= 0)
        return "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
    const auto wholeCount = static_cast<std::size_t>(whole);
    // 1500 has digits "15" and four whole places, so two zeros restore its size.
    if (digits.size() <= wholeCount)
        return digits + std::string(wholeCount - digits.size(), '0');
    return digits.substr(0, wholeCount) + "." + digits.substr(wholeCount);
}

std::string Exponential(const Rounded& rounded) {
    std::string text = rounded.digits.substr(0, 1);
    if (rounded.digits.size() > 1)
        text += "." + rounded.digits.substr(1);
    return text + "e" + std::to_string(rounded.exponent);
}

} // namespace

std::string NonFiniteWord(double value) {
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

std::string NumberOnPaper(double value, int digits) {
    if (!std::isfinite(value))
        return NonFiniteWord(value);
    if (value == 0)
        return "0";
    const Rounded rounded = RoundedTo(std::fabs(value), std::clamp(digits, 1, 17));
    // The rounded exponent decides: 99999999999.9 at ten digits rounds up to exponent 11 and
    // prints "1e11".
    const bool positional =
        rounded.exponent < kMostWholeDigits && rounded.exponent >= -kFurthestDecimal;
    return (value < 0 ? "-" : "") + (positional ? Positional(rounded) : Exponential(rounded));
}

std::string NumberInFull(double value) {
    if (!std::isfinite(value))
        return NonFiniteWord(value);
    // Caught here because to_chars would write a negative zero as "-0".
    if (value == 0)
        return "0";
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}
