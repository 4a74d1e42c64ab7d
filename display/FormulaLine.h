#pragma once
// A formula as one line of text, the way a student types it: "3·x^2 - 2", "sen(x)/(x + 1)".
// It is what a screen reader reads of the typeset f(x) and f'(x). Brackets stand wherever the
// line would otherwise read as another formula. No Qt.

#include "expr/ExprNode.h"

#include <string>

std::string FormulaLine(const ExprNode& tree);
