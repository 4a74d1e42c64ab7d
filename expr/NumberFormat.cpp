#include "expr/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMaxWholeDigits = 11;
// A double has at most 767 significant decimal digits: rounding further changes nothing.
constexpr int kMaxDigits = 800;

struct Decimal {
    std::string digits; // exactly ndigits significant digits
    int exponent = 0;   // value = 0.d1d2d3... * 10^exponent
};

// Rounded to ndigits significant digits, as the standard conversion rounds.
Decimal ToDecimal(double magnitude, int ndigits) {
    std::string buffer(ndigits + 16, '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::scientific, ndigits - 1);
    std::string_view text(buffer.data(), result.ptr - buffer.data()); // "d.ddde+XX"
    size_t e = text.find('e');
    Decimal decimal;
    for (char ch : text.substr(0, e))
        if (ch != '.')
            decimal.digits += ch;
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return decimal;
}

} // namespace

std::string FormatNumber(double value, int ndigits, bool approxMark) {
    bool negative = value < 0;
    if (!std::isfinite(value))
        return negative ? "-INF!" : "INF!";
    ndigits = std::clamp(ndigits, 1, kMaxDigits);
    Decimal decimal = ToDecimal(std::fabs(value), ndigits);
    const std::string& digits = decimal.digits;
    const int d = decimal.exponent;
    if (d > kMaxWholeDigits)
        return negative ? "-INF!" : "INF!";

    std::string text = negative ? "-" : "";
    int k = 0; // characters written, sign not counted
    size_t next = 0;
    if (d < 0) {
        text += '.';
        k = 1;
        for (int zeros = 0; zeros < -d && k <= 10; ++zeros, ++k)
            text += '0';
    } else {
        // The whole part is written in full; digits past ndigits are zeros.
        for (int i = 0; i < d && k <= 10; ++i, ++k)
            text += next < digits.size() ? digits[next++] : '0';
        text += '.';
        ++k;
    }
    for (; next < digits.size() && k <= 10; ++next, ++k)
        text += digits[next];

    // Too long for the requested digits (leading zeros of small values count): cut, raising
    // the digit before a cut 6..9 once, never carrying past a 9.
    const size_t limit = (negative ? 1 : 0) + ndigits + 1;
    while (text.size() > limit && text.back() != '.') {
        char cut = text.back();
        text.pop_back();
        char& before = text.back();
        if (cut >= '6' && before >= '0' && before < '9')
            ++before;
    }

    size_t kept = text.find_last_not_of('0') + 1;
    bool droppedZeros = kept < text.size();
    text.resize(kept);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (text.empty() || text == "-")
        text.assign(1, '0');
    if (approxMark && droppedZeros)
        text.insert(0, 1, '~');
    return text;
}
