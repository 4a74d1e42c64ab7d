#pragma once
// What the student reads about a fitted polynomial: its coefficients, how well it fits the
// points, and the one-line text of the function.

#include "methods/DataMatrix.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The polynomial through the points in rows 0 .. data.rows - 1, Lagrange's sum multiplied out:
// c0 + c1 x + ..., lowest power first. Points with y = 0 add nothing. A coefficient whose size
// is within the rounding of the products that make it (a cancellation) counts as 0. The x must
// be distinct.
std::vector<double> LagrangeCoefficients(const DataMatrix& data);

// The polynomial c0 + c1 x + ... at x (Horner).
double PolynomialAt(std::span<const double> coefficients, double x);

// R^2 = 1 - SSres / SStot of the polynomial over the points (x in column 0, y in column 1).
// None when it is not defined: every y the same (SStot is 0), or a sum that overflows.
std::optional<double> CoefficientOfDetermination(const DataMatrix& data,
                                                 std::span<const double> coefficients);

// A value with 10 significant digits in the program's style: no leading zero (".5"), trailing
// zeros dropped, and an exponent ("1.5e-7") only below 1e-4 or from 1e10 up.
std::string SignificantText(double value);

// "f(x) = 2.5x + 1.333333333": highest power first, zero terms left out, a coefficient of 1
// not written, powers as superscripts (x²); "f(x) = 0" when every coefficient is zero.
std::string FittedFunctionLine(std::span<const double> coefficients);
