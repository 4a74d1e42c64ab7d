/*
 * Reads a number from the start of typed text without ever reporting an error. ReadLeadingNumber
 * first has WithDecimalPoint turn a lone comma into a point, then measures the longest stretch
 * shaped like a number and converts just that stretch. Since the shape is settled beforehand, the
 * range is what remains to be checked after the conversion.
 */
#include "methods/LeadingNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

} // namespace

// The result views either text or storage, so both must outlive it. "1,5,2" has two commas and
// stays unchanged, which makes ReadLeadingNumber stop at the first one and give 1.
std::string_view WithDecimalPoint(std::string_view text, std::string& storage) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos)
        return text;
    storage.assign(text);
    storage[comma] = '.';
    return storage;
}

double ReadLeadingNumber(std::string_view typed) {
    std::string storage;
    const std::string_view text = WithDecimalPoint(typed, storage);
    std::size_t pos = 0;
    // isspace is undefined for a negative char, which a byte of accented text can be; the cast
    // prevents that.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t intStart = pos;
    pos = SkipDigits(text, pos);
    bool anyDigit = pos > intStart;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fracStart = pos + 1;
        const std::size_t fracEnd = SkipDigits(text, fracStart);
        // A point counts only with a digit on at least one side: "5." and ".5" are numbers, while
        // "-." gives 0.
        if (anyDigit || fracEnd > fracStart) {
            anyDigit = true;
            pos = fracEnd;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t expPos = pos + 1;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-'))
            ++expPos;
        const std::size_t expEnd = SkipDigits(text, expPos);
        // An exponent without digits is left outside the number, so "2e+" reads as 2.
        if (expEnd > expPos)
            pos = expEnd;
    }
    // from_chars takes no '+' and never depends on the locale.
    std::string number(text.substr(start, pos - start));
    if (number[0] == '+')
        number.erase(0, 1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports overflow and underflow with this same code and leaves value unchanged, so
    // the direction is worked out from the text: 1e400 becomes infinity, -1e-400 becomes -0.0.
    if (result.ec == std::errc::result_out_of_range) {
        // Like the C library: overflow reads as infinity, underflow as zero.
        const bool negative = number[0] == '-';
        const std::size_t digits = negative ? 1 : 0;
        const std::size_t wholeEnd = number.find_first_not_of("0123456789", digits);
        const bool zeroWhole =
            number.find_first_not_of('0', digits) >= std::min(wholeEnd, number.size());
        const auto exp = number.find_first_of("eE");
        const bool negativeExp =
            exp != std::string::npos && number.find('-', exp) != std::string::npos;
        const bool tiny = zeroWhole || negativeExp;
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}
