#pragma once
// Methods 1 to 4: the table as a matrix, rewritten in place, every cell of the result for the
// grid. Each takes the trimmed table (at least one row and one column). A zero or vanishing
// pivot (one within n steps of rounding of the matrix's largest entry) still shows the result,
// with the reason that it is no solution or no inverse.

#include "methods/DataMatrix.h"
#include "methods/TableRun.h"

// Data columns the grid can show (grid column 0 holds the labels): a method that needs a
// column at or beyond this index refuses and leaves the table alone.
inline constexpr int kGridDataColumns = 99;

// Every cell of the extent written back, an empty one as 0.
TableRun RewriteTable(DataMatrix& table);
// The elimination right of the augmented system, the solution one column further right.
TableRun GaussElimination(DataMatrix& table);
TableRun GaussJordan(DataMatrix& table);
// The inverse right of the matrix, after an identity written there.
TableRun MatrixInverse(DataMatrix& table);
