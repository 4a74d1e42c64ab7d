/*
 * Reduces a matrix in place by Gauss-Jordan elimination with partial pivoting. For each column
 * GaussJordanReduce has PivotRows bring up the largest entry, divides that row by it and clears
 * the column in the other rows. Cells are addressed column first, then row.
 */
#include "fit/MatrixSteps.h"

#include <cmath>

void PivotRows(int k, DataMatrix& m, int lastCol) {
    int chosen = k;
    for (int r = k + 1; r < m.rows; ++r)
        if (std::fabs(m.Get(k, r)) > std::fabs(m.Get(k, chosen)))
            chosen = r;
    if (chosen == k)
        return;
    for (int c = 0; c <= lastCol; ++c) {
        const double held = m.Get(c, k);
        m.Set(c, k, m.Get(c, chosen));
        m.Set(c, chosen, held);
    }
}

void GaussJordanReduce(DataMatrix& m, int lastCol) {
    const int n = m.rows;
    for (int i = 0; i < n; ++i) {
        PivotRows(i, m, lastCol);
        const double pivot = m.Get(i, i);
        // A zero pivot leaves the row unscaled, as dividing by it would give infinities or NaN.
        if (pivot != 0.0)
            for (int c = 0; c <= lastCol; ++c)
                m.Set(c, i, m.Get(c, i) / pivot);
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            // Read before the loop, which overwrites this very cell when c reaches i while later
            // columns still need the factor.
            const double factor = m.Get(i, j);
            for (int c = 0; c <= lastCol; ++c)
                m.Set(c, j, m.Get(c, j) - m.Get(c, i) * factor);
        }
    }
}
