#pragma once
// A formula as LaTeX for handouts: the same tree the solver window typesets (the simplified f
// and its derivative), with the same brackets, as math-mode text. No Qt.

#include "expr/ExprNode.h"

#include <string>

// Sine as \operatorname{sen}, the other functions as \cos, \tan, \log, \ln; quotients as
// \frac, powers and the exponential with their exponent in braces, pi as \pi, products with
// \cdot. Brackets stand where the window draws them, and also wherever a linear reading would
// differ from the tree (a negative right operand, a power of a power, a function's argument
// that is not a single symbol or number: \cos\left(3 \cdot x\right)).
// Constants show their text as the window does, or, with constantDigits > 0, rounded to that
// many significant digits as handouts print numbers (NumberOnPaper, an exponent as a power of
// ten) when that is shorter (a fitted polynomial's forty-digit numbers).
std::string FormulaLatex(const ExprNode& tree, int constantDigits = 0);
