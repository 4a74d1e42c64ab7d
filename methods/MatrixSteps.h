#pragma once
// Row operations shared by the matrix methods and the regression.

#include "methods/DataMatrix.h"

// Partial pivoting for column k over rows k .. m.rows - 1: the row with the strictly largest
// |value| in column k (the earliest on a tie) exchanges columns 0 .. lastCol with row k.
void PivotRows(int k, DataMatrix& m, int lastCol);

// Gauss-Jordan reduction of the m.rows rows over columns 0 .. lastCol. A zero pivot leaves its
// row unnormalised and still eliminates with it, so nothing is ever divided by zero. Returns
// the smallest |pivot| met (0 for no rows), for a caller that warns of a singular matrix.
double GaussJordanReduce(DataMatrix& m, int lastCol);
