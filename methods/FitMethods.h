#pragma once
// The seven numbered methods of the curve-fitting window and their one entry point.

#include "expr/ExprNode.h"
#include "expr/Program.h"
#include "fit/FitWindowOps.h"
#include "methods/DataMatrix.h"

#include <string>

enum : int {
    METHOD_REWRITE_TABLE = 1,
    METHOD_GAUSS_ELIMINATION = 2,
    METHOD_GAUSS_JORDAN = 3,
    METHOD_MATRIX_INVERSE = 4,
    METHOD_LEAST_SQUARES_LINE = 5,
    METHOD_POLYNOMIAL_REGRESSION = 6,
    METHOD_LAGRANGE_INTERPOLATION = 7,
};

// Data columns the grid can show (grid column 0 holds the labels): a method that needs a
// column at or beyond this index refuses with a beep.
inline constexpr int kGridDataColumns = 99;

// What the curve-fitting window keeps for its methods.
struct FitState {
    DataMatrix m_data;
    int m_method = METHOD_GAUSS_ELIMINATION;
    // The fitting method (5 to 7) that ran, 0 if none; once set, only that method runs.
    int m_lastFit = 0;
    int m_degree = 1;
    ExprNode m_expr;
    // m_expr compiled, for the plot and the readout.
    Program m_program{m_expr};
};

// Runs m_method on the trimmed table; after a fitting method, any other method only beeps.
void RunMethod(FitState& state, FitWindowOps& ops);

// The methods, on the trimmed table (at least one row and one column).
void RewriteTable(FitState& state, FitWindowOps& ops);
void GaussElimination(FitState& state, FitWindowOps& ops);
void GaussJordan(FitState& state, FitWindowOps& ops);
void MatrixInverse(FitState& state, FitWindowOps& ops);
void LeastSquaresLine(FitState& state, FitWindowOps& ops);
void PolynomialRegression(FitState& state, FitWindowOps& ops);
void LagrangeInterpolation(FitState& state, FitWindowOps& ops);

// Makes a parsed tree the window's function: simplified and compiled.
void TakeFunction(FitState& state, ExprTree tree);

// Makes a polynomial text the window's function: validated, parsed, simplified, plotted.
// A text the engine refuses beeps and keeps the old function. Returns whether it was taken.
bool HandOverText(FitState& state, FitWindowOps& ops, const std::string& text);
