#pragma once
// Typed function text to simplified tree and derivative, in the order the windows use, within
// the command line's limits (cli/Budget.h); work beyond them throws TooLarge.

#include "cli/CommandLine.h"
#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"

#include <string>

// The PrepareExpression result; when it is 0, tree holds the parsed and simplified function.
int CompileFunction(const std::string& text, ExprTree& tree);

// Why a text CompileFunction refused is no function, as the solver's report says it:
// "la función es incorrecta: los paréntesis no están bien cerrados".
std::string FunctionRefusal(const std::string& text);

// The simplified derivative of f as evaluated in unit: in degrees sine, cosine and tangent
// carry the factor pi/180, as in the windows and in Newton-Raphson's steps.
ExprTree SimplifiedDerivative(const ExprNode& f, AngleUnit unit);

// The flag every command that evaluates a function takes: radians with --radianes, else degrees.
inline constexpr const char* kRadiansFlag = "--radianes";
AngleUnit AngleUnitOption(const Arguments& parsed);
// "Ángulos en radianes.": the line a report or a handout states its unit in, for a function
// whose value depends on it (UsesAngles); empty for any other.
std::string AngleUnitLine(const ExprNode& f, AngleUnit unit);
