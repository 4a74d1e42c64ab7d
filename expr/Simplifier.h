#pragma once
// Ordered rewrite rules, applied one at a time in place.

#include "expr/ExprNode.h"

#include <cstddef>

// Rewrites the first node, in post-order, at which a rule or a numeric fold applies. Returns 0
// when nothing applies anywhere, 1 for a rewrite or a fold, 2 for both at the same node.
// The root keeps its identity. Repeat until 0.
int SimplifyStep(ExprNode& tree);
// Repeats SimplifyStep until it reports no change.
void SimplifyFully(ExprNode& tree);
// SimplifyFully in at most maxSteps steps of its walk (each a move to or from a node, or a
// rewrite); false when the steps ran out first, the tree then only partly simplified. For callers
// that take texts of any size.
bool SimplifyWithin(ExprNode& tree, std::size_t maxSteps);
// A digit, a negated digit, or a new ConstantTable entry (4 significant digits of text).
// Returns null when the value needs an entry and the table is full; callers then leave the
// expression as it is.
ExprTree MakeNumberNode(double value);
