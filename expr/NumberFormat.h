#pragma once
// The program's number-to-text format: ndigits significant digits, no exponent, no leading
// zero, trailing zeros dropped, "~" in front when approxMark and zeros were dropped.
// At most 13 characters; values needing more than 11 whole digits, infinities and NaN give
// "INF!" or "-INF!".

#include <string>

std::string FormatNumber(double value, int ndigits, bool approxMark);
