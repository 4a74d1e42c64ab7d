#pragma once
// The decimal reading of the solver's limit and tolerance fields, and the decimal comma both
// tools read wherever a number is typed.

#include <string>
#include <string_view>

// A text with one comma and no point as the same text with a point: "1,5" is 1.5, as
// spreadsheets and keyboards in Spanish write it. Any other text comes back as it is; only a
// changed one is copied, into `storage`.
std::string_view WithDecimalPoint(std::string_view text, std::string& storage);

// Skips leading blanks, then reads an optional sign, digits with an optional point and an
// optional exponent as far as they form a number; the rest is ignored. Text that does not
// begin with a number gives 0. A decimal comma reads as the point (WithDecimalPoint).
double ReadLeadingNumber(std::string_view text);
