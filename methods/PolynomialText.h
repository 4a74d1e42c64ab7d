#pragma once
// The polynomial texts of the three fitting methods, built from the points in rows
// 0 .. data.rows - 1 (x in column 0, y in column 1), ready for the expression engine.

#include "methods/DataMatrix.h"

#include <optional>
#include <string>

// Highest degree a regression can take: its power sums S(0) .. S(2m) fit in 100 entries.
inline constexpr int kMaxRegressionDegree = 49;

// x multiplied by itself, k >= 1 factors in all.
double Power(double x, int k);

// a+bx by least squares; nothing when all x are equal (or there is one point) or the slope or
// intercept is not finite.
std::optional<std::string> LeastSquaresLineText(const DataMatrix& data);

// The degree a regression of the wanted degree uses on that many points: at most points - 1
// and at most kMaxRegressionDegree, at least 1.
int ClampDegree(int wanted, int points);
// Least squares by the normal equations of the given (clamped) degree; the empty text when a
// coefficient is not finite.
std::string PolynomialRegressionText(const DataMatrix& data, int degree);

// Lagrange's form, one product term per point with y != 0; the empty text when a coefficient
// is not finite (two points with the same x).
std::string LagrangeInterpolationText(const DataMatrix& data);
