#pragma once
// Numbers as handouts print them: one rule for text, Markdown, LaTeX and the printed worksheet,
// and one for the CSV a spreadsheet reads back. No Qt.
//
// On paper a number is rounded to its digits, never cut, so that an answer computed as
// -1.9999999999999996 prints -2. Every format writes a value that is not finite with the same
// word ("inf", "-inf", "nan"), and a finite value too large or too small for positional digits in
// exponent form ("2.5e11", "1e-7"), never as an overflow mark.

#include <string>

// The digits a handout prints unless asked for others.
inline constexpr int kPaperDigits = 10;

// Rounded to `digits` significant digits (1 to 17), trailing zeros dropped, a 0 before a bare
// decimal point, a hyphen for the minus sign ("-0.5", "1.5", "-2", "0"). Positional while the
// value has at most 11 whole digits and its leading digit lies no further than the fourth
// decimal, otherwise exponent form ("-2.5e11", "1.25e-7").
std::string NumberOnPaper(double value, int digits = kPaperDigits);

// Every digit: the shortest text that reads back as the same double, with a point for decimals
// whatever the locale ("0.1", "-2.5e-07"); -0 writes "0".
std::string NumberInFull(double value);

// The word of a value that is not finite: "inf", "-inf" or "nan" (a NaN has no sign on paper).
std::string NonFiniteWord(double value);
