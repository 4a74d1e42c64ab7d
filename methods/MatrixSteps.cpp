/*
 * Exchanges rows for partial pivoting and reduces a matrix in place. GaussJordanReduce calls
 * PivotRows before each pivot is used, then clears that column in the other rows, above and below,
 * so no back substitution is needed.
 */
#include "methods/MatrixSteps.h"

#include <algorithm>
#include <cmath>

void PivotRows(int k, DataMatrix& m, int lastCol) {
    int chosen = k;
    for (int r = k + 1; r < m.rows; ++r)
        if (std::fabs(m.Get(k, r)) > std::fabs(m.Get(k, chosen)))
            chosen = r;
    if (chosen == k)
        return;
    // Columns left of the pivot move too, so each row stays one whole equation up to lastCol.
    for (int c = 0; c <= lastCol; ++c) {
        const double held = m.Get(c, k);
        m.Set(c, k, m.Get(c, chosen));
        m.Set(c, chosen, held);
    }
}

double GaussJordanReduce(DataMatrix& m, int lastCol) {
    const int n = m.rows;
    if (n == 0)
        return 0.0;
    double smallestPivot = HUGE_VAL;
    // Every column the reduction writes lies inside the extent from here on.
    m.Set(lastCol, 0, m.Get(lastCol, 0));
    for (int i = 0; i < n; ++i) {
        PivotRows(i, m, lastCol);
        const auto pivotRow = m.Row(i);
        const double pivot = pivotRow[i];
        smallestPivot = std::min(smallestPivot, std::fabs(pivot));
        if (pivot != 0.0)
            for (int c = 0; c <= lastCol; ++c)
                pivotRow[c] /= pivot;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const auto row = m.Row(j);
            // Held in a variable because the loop below overwrites row[i] before it reaches the
            // later columns.
            const double factor = row[i];
            for (int c = 0; c <= lastCol; ++c)
                row[c] -= pivotRow[c] * factor;
        }
    }
    return smallestPivot;
}
