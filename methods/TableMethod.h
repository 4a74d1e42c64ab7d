#pragma once
// The seven methods of the curve-fitting window, numbered as the window has always numbered
// them: four that work on the table as a matrix, then three that fit a function to its points.

#include <array>
#include <cstddef>

enum class TableMethod : int {
    RewriteTable = 1,
    GaussElimination = 2,
    GaussJordan = 3,
    MatrixInverse = 4,
    LeastSquaresLine = 5,
    PolynomialRegression = 6,
    LagrangeInterpolation = 7,
};

// The line, the regression and Lagrange: they make the window's function from the points.
constexpr bool IsFittingMethod(TableMethod method) {
    return method == TableMethod::LeastSquaresLine || method == TableMethod::PolynomialRegression ||
           method == TableMethod::LagrangeInterpolation;
}

// The methods in the order of the fitting window's method buttons.
inline constexpr std::array<TableMethod, 7> kTableMethodButtons = {
    TableMethod::RewriteTable,         TableMethod::GaussElimination,
    TableMethod::GaussJordan,          TableMethod::MatrixInverse,
    TableMethod::LeastSquaresLine,     TableMethod::PolynomialRegression,
    TableMethod::LagrangeInterpolation};

// The index of the method's button (0 to 6).
inline int ButtonOfTableMethod(TableMethod method) {
    return static_cast<int>(method) - static_cast<int>(TableMethod::RewriteTable);
}

// The method of the method button at index (0 to 6).
inline TableMethod TableMethodAtButton(int index) {
    return kTableMethodButtons.at(static_cast<std::size_t>(index));
}
