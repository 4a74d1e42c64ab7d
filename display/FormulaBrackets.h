#pragma once
// Brackets drawn pixel by pixel around an operand: a vertical line on each side with short
// inward serifs on its top and bottom rows. Each kind has its own offsets, tuned to where its
// operand sits inside the extra room the layout gives it.

#include "display/TextTarget.h"

enum class BracketKind {
    TallFraction = 1, // a fraction operand of a sum
    Factor = 2,       // a sum or function factor, what follows a minus
    Argument = 3,     // a function argument
    Base = 4,         // the base of a power
    Exponent = 5,     // the exponent of a power
};

// x0 is the operand's slot (its left edge before the bracket shift) and w its width including
// the room for the brackets. For Exponent, bottom is the exponent's bottom edge and t its height
// before any bracket room; for the other kinds, bottom is the slot's bottom before the operand
// is lifted and t the height including the room.
void DrawBracketPair(TextTarget& target, BracketKind kind, int x0, int bottom, int w, int t);
