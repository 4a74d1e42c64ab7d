#pragma once
// The decimal reading of the solver's limit and tolerance fields.

#include <string_view>

// Skips leading blanks, then reads an optional sign, digits with an optional point and an
// optional exponent as far as they form a number; the rest is ignored. Text that does not
// begin with a number gives 0.
double ReadLeadingNumber(std::string_view text);
