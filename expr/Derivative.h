#pragma once
// Symbolic derivative d/dx; results are raw, callers simplify them.

#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"

#include <cstddef>

// The ordinary rules: the derivative of the function evaluated in radians.
ExprTree Differentiate(const ExprNode& tree);
// The same rules with the factor pi/180 on sine, cosine and tangent, matching the evaluation
// of those functions in degrees.
ExprTree DifferentiateDegrees(const ExprNode& tree);
// The derivative of the function as evaluated in unit: one of the two above. What the windows
// show and plot as f', and what Newton-Raphson steps with.
ExprTree DifferentiateIn(const ExprNode& tree, AngleUnit unit);

// The same derivatives, built only while they hold at most maxNodes nodes in all: null, with
// nothing left allocated, once they would grow beyond. For callers that take texts of any size.
ExprTree DifferentiateWithin(const ExprNode& tree, std::size_t maxNodes);
ExprTree DifferentiateDegreesWithin(const ExprNode& tree, std::size_t maxNodes);
ExprTree DifferentiateInWithin(const ExprNode& tree, AngleUnit unit, std::size_t maxNodes);

// The factor pi/180 that the degree rules put before the derivative of a sine, cosine or
// tangent; the formula writers show it inline as "π/180", never as a stacked fraction.
bool IsDegreeFactor(const ExprNode& node);
// That factor times a function, "π/180·sen x": a function that reads unbracketed after the
// factor, and so the whole product bracketed where another factor follows it.
bool IsDegreeProduct(const ExprNode& node);
