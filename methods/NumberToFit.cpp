/*
 * Shortens the text of a number until its drawn width fits, giving up precision step by step.
 * Parse splits the text into a style, which is kept, and a Decimal, which is rounded. NumberToFit
 * then tries fixed notation with ever fewer decimals, exponent form with ever fewer digits, a
 * plain 0, and finally hash marks. Rounding works on decimal digits instead of a double, so no
 * binary error enters and long inputs keep their digits.
 */
#include "methods/NumberToFit.h"

#include <algorithm>
#include <cstddef>

namespace {

// Texts with larger exponents are not taken as numbers: their digits could not be placed.
constexpr long kExponentLimit = 100000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as digits and a point position: value = 0.d1d2d3... * 10^point. No leading
// or trailing zeros in `digits`; empty digits mean zero.
struct Decimal {
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;
};

// What the text keeps whatever the rounding: its mark, sign, separator and whole-part style.
struct NumberStyle {
    bool approxMark = false;
    bool negative = false;
    bool writesWholeZero = false; // "0.5" rather than ".5"
    char separator = '.';
};

struct ParsedNumber {
    NumberStyle style;
    Decimal value;
};

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

void Normalise(Decimal& d) {
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    // Each leading zero removed moves the first digit one place, so the point follows to keep the
    // value: "005" with point 1 becomes "5" with point -1. Trailing zeros leave it alone.
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// The whole text must be a number; blanks or trailing characters give none. Either separator is
// accepted and remembered for the output.
std::optional<ParsedNumber> Parse(std::string_view text) {
    ParsedNumber number;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '~') {
        number.style.approxMark = true;
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        // A plus sign is accepted but not kept, since Prefix writes only a minus.
        number.style.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t wholeStart = pos;
    pos = SkipDigits(text, pos);
    const std::string_view whole = text.substr(wholeStart, pos - wholeStart);
    std::string_view fraction;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        number.style.separator = text[pos];
        const std::size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        fraction = text.substr(fractionStart, pos - fractionStart);
    }
    // "5." and ".5" pass, but a lone sign or separator does not.
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        const std::size_t exponentStart = pos;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
            // Checked after each digit, so a long exponent is refused before the sum can overflow.
            if (exponent > kExponentLimit)
                return std::nullopt;
        }
        if (pos == exponentStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;
    number.style.writesWholeZero = !whole.empty();
    number.value.digits.assign(whole);
    number.value.digits.append(fraction);
    // The whole part's length places the point and the exponent shifts it: "12.5e1" gives 2 + 1 =
    // 3, which is 125.
    number.value.point = static_cast<int>(whole.size() + exponent);
    Normalise(number.value);
    return number;
}

// Rounded, half away from zero, to `significant` digits; fewer than one rounds to zero or, for
// exactly none, up to one unit of the next place.
Decimal RoundToSignificant(const Decimal& d, int significant) {
    if (significant >= static_cast<int>(d.digits.size()))
        return d;
    // Zero digits must pass through here, because the first dropped digit can still round up: 0.7
    // to no digits becomes 1.
    if (significant < 0 || d.digits.empty())
        return {};
    Decimal rounded{d.digits.substr(0, static_cast<std::size_t>(significant)), d.point};
    if (d.digits[static_cast<std::size_t>(significant)] >= '5') {
        int i = significant - 1;
        // A carry runs left through the nines. 9.96 to two digits turns "99" into "00", then gains
        // a leading 1 and a higher point, which normalises to 10.
        while (i >= 0 && rounded.digits[static_cast<std::size_t>(i)] == '9')
            rounded.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++rounded.digits[static_cast<std::size_t>(i)];
        } else {
            rounded.digits.insert(0, 1, '1');
            ++rounded.point;
        }
    }
    Normalise(rounded);
    return rounded;
}

std::string Prefix(const NumberStyle& style) {
    std::string text;
    if (style.approxMark)
        text += '~';
    if (style.negative)
        text += '-';
    return text;
}

std::string FixedText(const Decimal& d, const NumberStyle& style) {
    if (d.digits.empty())
        return "0";
    std::string text = Prefix(style);
    const int size = static_cast<int>(d.digits.size());
    // Places beyond the stored digits are filled with zeros: "12" with point 4 is 1200.
    if (d.point > 0) {
        text.append(d.digits, 0, static_cast<std::size_t>(std::min(d.point, size)));
        text.append(static_cast<std::size_t>(std::max(d.point - size, 0)), '0');
    } else if (style.writesWholeZero) {
        text += '0';
    }
    // A negative point means zeros between the separator and the first digit: "5" with point -1 is
    // written .05, or 0.05 in the other style.
    if (size > d.point) {
        text += style.separator;
        text.append(static_cast<std::size_t>(std::max(-d.point, 0)), '0');
        text.append(d.digits, static_cast<std::size_t>(std::max(d.point, 0)));
    }
    return text;
}

// Needs at least one digit. The caller ensures it by rounding a nonzero value to one or more
// digits, which cannot give zero.
std::string ExponentText(const Decimal& d, const NumberStyle& style) {
    std::string text = Prefix(style);
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += style.separator;
        text.append(d.digits, 1);
    }
    text += 'e';
    // One less than point, because the mantissa has one digit before the separator while Decimal
    // has none: "125" with point 2 is 1.25e1.
    text += std::to_string(d.point - 1);
    return text;
}

int Decimals(const Decimal& d) {
    return std::max(static_cast<int>(d.digits.size()) - d.point, 0);
}

} // namespace

std::optional<std::string> NumberToFit(std::string_view text, int width,
                                       const MeasureText& measure) {
    const std::optional<ParsedNumber> number = Parse(text);
    if (!number)
        return std::nullopt;
    // Tested after parsing, so text that is no number gives none even if it would fit. A number
    // that fits comes back exactly as typed, trailing zeros included.
    if (measure(text) <= width)
        return std::string(text);
    const auto fits = [&](const std::string& candidate) {
        // Every character drawn takes a pixel at least, so longer texts are not measured.
        return static_cast<int>(candidate.size()) <= width && measure(candidate) <= width;
    };
    const Decimal& value = number->value;
    const NumberStyle& style = number->style;
    if (value.digits.empty())
        return fits("0") ? "0" : std::string();

    // Fixed: the most decimals that fit, while a digit that is not zero stays. A whole part
    // longer than the width in pixels cannot fit.
    const int mostDecimals = value.point > width ? -1 : std::min(Decimals(value), width);
    // The sum value.point + decimals is the count of significant digits kept. For .046 (point -1),
    // two decimals keep one digit and give .05; one decimal keeps none and rounds to zero, which
    // ends the loop so that exponent form is tried before a bare 0.
    for (int decimals = mostDecimals; decimals >= 0 && value.point + decimals >= 0; --decimals) {
        const Decimal rounded = RoundToSignificant(value, value.point + decimals);
        if (rounded.digits.empty())
            break;
        const std::string candidate = FixedText(rounded, style);
        if (fits(candidate))
            return candidate;
    }
    // Exponent form: the most mantissa digits that fit.
    const int mostMantissa = std::min(static_cast<int>(value.digits.size()), std::max(width, 1));
    // Three digits of 1234567 give 1.23e6. The exponent is rebuilt for each candidate because a
    // carry can raise it.
    for (int significant = mostMantissa; significant >= 1; --significant) {
        const std::string candidate = ExponentText(RoundToSignificant(value, significant), style);
        if (fits(candidate))
            return candidate;
    }
    // Rounding at the point asks whether the nearest whole number is zero: 0.4 may be shown as 0,
    // but 0.5 rounds to 1 and may not.
    if (RoundToSignificant(value, value.point).digits.empty() && fits("0"))
        return "0";
    std::string hashes = "###";
    // The marks shrink with the width, and the result is an empty string when not even one fits.
    while (!hashes.empty() && !fits(hashes))
        hashes.pop_back();
    return hashes;
}
