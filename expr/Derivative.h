#pragma once
// Symbolic derivative d/dx; results are raw, callers simplify them.

#include "expr/ExprNode.h"

// The derivative as shown and plotted.
ExprTree Differentiate(const ExprNode& tree);
// The same rules with the factor pi/180 on sine, cosine and tangent, matching the evaluation
// of those functions in degrees; Newton-Raphson steps with this one.
ExprTree DifferentiateDegrees(const ExprNode& tree);
