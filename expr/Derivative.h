#pragma once
// Symbolic derivative d/dx; results are raw, callers simplify them.

#include "expr/ExprNode.h"

#include <cstddef>

// The derivative as shown and plotted.
ExprTree Differentiate(const ExprNode& tree);
// The same rules with the factor pi/180 on sine, cosine and tangent, matching the evaluation
// of those functions in degrees; Newton-Raphson steps with this one.
ExprTree DifferentiateDegrees(const ExprNode& tree);

// The same derivatives, built only while they hold at most maxNodes nodes in all: null, with
// nothing left allocated, once they would grow beyond. For callers that take texts of any size.
ExprTree DifferentiateWithin(const ExprNode& tree, std::size_t maxNodes);
ExprTree DifferentiateDegreesWithin(const ExprNode& tree, std::size_t maxNodes);
