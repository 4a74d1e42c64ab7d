#pragma once
// A number's text shown in a box of a given width the way a spreadsheet shows it: whole when
// it fits, else rounded to as many digits as fit with its sign and whole part kept, in exponent
// form when even the whole part does not fit, and "###" when nothing fits. The stored text is
// never changed; this only chooses what is drawn. Widths come from a callback, so the rule
// knows nothing of fonts or screens.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The width, in pixels, a text takes when drawn.
using MeasureText = std::function<int(std::string_view)>;

// What to draw for `text` in `width` pixels, or nothing when the text is not a number (words,
// "INF!", "1.2.3"): the caller shows those its own way.
//
// A number is an optional "~" mark, an optional sign, digits with at most one decimal point or
// comma, and an optional exponent ("e-7"). When the text fits it comes back exactly as stored.
// Otherwise, in this order of preference:
//  - rounded to the most decimals that fit, trailing zeros dropped ("-.9999999999" -> "-1",
//    "1.666666666" -> "1.667"), as long as a value that is not zero keeps a digit that is not
//    zero; the text's own separator and its style of whole part (".5" or "0.5") are kept;
//  - exponent form with the most mantissa digits that fit ("12345678901" -> "1.23e10",
//    ".0000123456" -> "1.2e-5"): "e", a minus sign only for negative exponents, no zeros
//    before the exponent's digits;
//  - "0" for a value that rounds to zero at the width;
//  - as many of "###" as fit, possibly none.
// A rounded result is never "-0": a value that rounds to zero shows no sign.
std::optional<std::string> NumberToFit(std::string_view text, int width,
                                       const MeasureText& measure);
