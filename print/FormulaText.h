#pragma once
// A tree as one line of typed text ("sen", "cos", "tan", "log", "ln", "e", "pi", constants by
// their table text), with the parentheses the text needs to read back, through
// PrepareExpression and ParseExpression, to the same value.

#include "expr/ExprNode.h"

#include <string>

std::string FormulaText(const ExprNode& tree);
