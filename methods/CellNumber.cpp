/*
 * Reads one cell's text in a single pass, skipping blanks, settling the decimal mark, taking the
 * sign by hand and leaving the digits to std::from_chars, with 0.0 for whatever fails on the way.
 */
#include "methods/CellNumber.h"

#include "methods/LeadingNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double ReadCellNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    text.remove_prefix(start);

    std::string storage;
    text = WithDecimalPoint(text, storage);

    bool negative = false;
    // from_chars takes a minus but no plus, so both signs come off here and the minus is applied
    // on return.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Only a decimal mantissa starts a number: no "inf", "nan" or second sign.
    if (text.empty() ||
        !(IsDigit(text[0]) || (text[0] == '.' && text.size() > 1 && IsDigit(text[1]))))
        return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    (void)end;
    if (error != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}
