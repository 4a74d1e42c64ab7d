/*
 * Paints a pair of brackets as single pixels: ShapeOf turns the kind and the operand's slot into
 * columns and rows, and DrawBracketPair fills them.
 */
#include "display/FormulaBrackets.h"

namespace {

struct BracketShape {
    int leftColumn;
    int rightColumn;
    int topRow;
    int bottomRow;
    int leftSerif;  // first column of the left serifs
    int rightSerif; // first column of the right serifs
    int serifLength;
};

// A Factor with x0 = 10, y0 = 50, w = 30 and t = 20 gets lines in columns 11 and 39 over rows 30
// to 49, with serifs in columns 12 to 15 and 35 to 38. An Exponent spans t + 2 rows, one more
// above and one below.
BracketShape ShapeOf(BracketKind kind, int x0, int y0, int w, int t) {
    switch (kind) {
    case BracketKind::TallFraction:
        return {x0 + 1, x0 + w - 3, y0 - t, y0 - 1, x0 + 2, x0 + w - 7, 4};
    case BracketKind::Factor:
    case BracketKind::Argument:
        return {x0 + 1, x0 + w - 1, y0 - t, y0 - 1, x0 + 2, x0 + w - 5, 4};
    case BracketKind::Base:
        return {x0 + 4, x0 + w - 3, y0 - t, y0 - 1, x0 + 4, x0 + w - 7, 4};
    case BracketKind::Exponent:
        return {x0 + 1, x0 + w - 3, y0 - t - 1, y0, x0 + 2, x0 + w - 6, 3};
    }
    return {};
}

} // namespace

void DrawBracketPair(TextTarget& target, BracketKind kind, int x0, int bottom, int w, int t) {
    const BracketShape s = ShapeOf(kind, x0, bottom, w, t);
    // With no height the vertical lines are left out, but the serifs are still drawn.
    if (t >= 1) {
        for (int row = s.topRow; row <= s.bottomRow; ++row) {
            target.SetPixel(s.leftColumn, row, kFormulaYellow);
            target.SetPixel(s.rightColumn, row, kFormulaYellow);
        }
    }
    for (int i = 0; i < s.serifLength; ++i) {
        for (int row : {s.topRow, s.bottomRow}) {
            target.SetPixel(s.leftSerif + i, row, kFormulaYellow);
            target.SetPixel(s.rightSerif + i, row, kFormulaYellow);
        }
    }
}
