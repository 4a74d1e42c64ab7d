#pragma once
// Two-dimensional typesetting of an expression tree: fractions over a bar, raised exponents in a
// smaller font, function names before their arguments, drawn brackets where the layout needs
// them. Measuring and drawing follow the same rules; trees are only read.

#include "display/TextTarget.h"
#include "expr/ExprNode.h"

// Extent of the subtree at font height h. Heights below 1 (nested exponents at small sizes)
// count as 1.
TextExtent MeasureFormula(TextTarget& target, int h, const ExprNode& node);

// Draws the subtree with its box's left edge at x and its bottom edge at y (exclusive).
void DrawFormula(TextTarget& target, int h, int x, int y, const ExprNode& node);
