#pragma once
// Prepared text to tree.

#include "expr/ExprNode.h"

#include <string>

// Lowest operator priority outside parentheses (0, 1, 4, 5, 6, 7 or 8); removes parentheses
// that enclose the whole text.
int SplitPriority(std::string& text);

// The text must be prepared (PrepareExpression returned 0) or a part of a prepared text.
ExprTree ParseExpression(std::string text);
