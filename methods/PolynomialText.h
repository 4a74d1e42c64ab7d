#pragma once
// The polynomial texts of the three fitting methods, built from the points in rows
// 0 .. data.rows - 1 (x in column 0, y in column 1), ready for the expression engine.

#include "methods/DataMatrix.h"

#include <optional>
#include <string>
#include <vector>

// Highest degree a regression can take: its power sums S(0) .. S(2m) fit in 100 entries.
inline constexpr int kMaxRegressionDegree = 49;

// How a text writes a coefficient or an x: null for the window's own numbers (whole numbers as
// they are, others with 40 decimals, as the function field takes them).
using NumberWriter = std::string (*)(double);

// x multiplied by itself, k >= 1 factors in all.
double Power(double x, int k);

// Intercept a and slope b of the least-squares line a+bx.
struct LineCoefficients {
    double a = 0.0;
    double b = 0.0;
};
// Nothing when all x are equal (or there is one point) or the slope or intercept is not finite.
std::optional<LineCoefficients> LeastSquaresLine(const DataMatrix& data);
// a+bx by least squares; nothing when LeastSquaresLine gives nothing.
std::optional<std::string> LeastSquaresLineText(const DataMatrix& data,
                                                NumberWriter number = nullptr);

// The degree a regression of the wanted degree uses on that many points: at most points - 1
// and at most kMaxRegressionDegree, at least 1.
int ClampDegree(int wanted, int points);
// The coefficients c(0) .. c(degree) of least squares by the normal equations of the given
// (clamped) degree; any of them may be not finite.
std::vector<double> RegressionCoefficients(const DataMatrix& data, int degree);
// Their text; the empty text when a coefficient is not finite.
std::string PolynomialRegressionText(const DataMatrix& data, int degree,
                                     NumberWriter number = nullptr);

// Lagrange's form, one product term per point with y != 0; the empty text when a coefficient
// is not finite (two points with the same x).
std::string LagrangeInterpolationText(const DataMatrix& data, NumberWriter number = nullptr);
