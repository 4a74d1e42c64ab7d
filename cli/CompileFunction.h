#pragma once
// Typed function text to simplified tree, in the order the windows use.

#include "expr/ExprNode.h"

#include <string>

// The PrepareExpression result; when it is 0, tree holds the parsed and simplified function.
int CompileFunction(const std::string& text, ExprTree& tree);
