#pragma once
// Typed function text to simplified tree and derivative, in the order the windows use, within
// the command line's limits (cli/Budget.h); work beyond them throws TooLarge.

#include "expr/ExprNode.h"

#include <string>

// The PrepareExpression result; when it is 0, tree holds the parsed and simplified function.
int CompileFunction(const std::string& text, ExprTree& tree);

// Why a text CompileFunction refused is no function, as the solver's report says it:
// "la función es incorrecta: los paréntesis no están bien cerrados".
std::string FunctionRefusal(const std::string& text);

// The simplified derivative: as shown, or in degrees as Newton-Raphson steps with it.
ExprTree SimplifiedDerivative(const ExprNode& f, bool degrees);
