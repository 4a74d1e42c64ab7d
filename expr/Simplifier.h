#pragma once
// Ordered rewrite rules, applied one at a time in place.

#include "expr/ExprNode.h"

// 0 when no rule applies anywhere; non-zero after a rewrite. Repeat until 0.
int SimplifyStep(ExprNode& tree);
// Repeats SimplifyStep until it reports no change.
void SimplifyFully(ExprNode& tree);
// A digit, a negated digit, or a new ConstantTable entry (4 significant digits of text).
ExprTree MakeNumberNode(double value);
