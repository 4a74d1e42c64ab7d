#include "methods/MatrixMethods.h"

#include "expr/NumberFormat.h"
#include "methods/MatrixSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Every cell of the extent, as the grid shows it: each now holds a number's text, so each is
// filled, an empty cell of a sparse matrix included.
void WriteTableBack(DataMatrix& data, TableRun& run) {
    data.FillExtent();
    run.cells.reserve(static_cast<std::size_t>(data.rows) * static_cast<std::size_t>(data.cols));
    for (int r = 0; r < data.rows; ++r)
        for (int c = 0; c < data.cols; ++c)
            run.cells.push_back({r + 1, c + 1, FormatNumber(data.Get(c, r), 20, false)});
}

// The largest |a(i, j)| of the n x n matrix in the table's first n rows and columns.
double MatrixScale(const DataMatrix& a, int n) {
    double scale = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            scale = std::max(scale, std::fabs(a.Get(j, i)));
    return scale;
}

// A pivot vanishes when it is no larger than the rounding that n steps of elimination leave on
// the matrix's largest entry: such a pivot is noise, and dividing by it gives noise.
bool PivotVanishes(double pivot, double scale, int n) {
    return std::fabs(pivot) <= n * std::numeric_limits<double>::epsilon() * scale;
}

} // namespace

TableRun RewriteTable(DataMatrix& table) {
    TableRun run;
    WriteTableBack(table, run);
    return run;
}

TableRun GaussElimination(DataMatrix& a) {
    TableRun run;
    run.closeEditorFirst = true;
    const int n = a.rows;
    // The solution goes right of the augmented system, also when fewer columns were typed.
    const int s = std::max(a.cols, n + 1);
    if (s >= kGridDataColumns) {
        run.reason = RefusalReason::SolutionTooWide;
        return run;
    }
    const double scale = MatrixScale(a, n);
    bool vanishingPivot = false;
    // Every column the elimination and the solution write lies inside the extent from here on.
    a.Set(s, 0, a.Get(s, 0));
    for (int k = 0; k <= n - 2; ++k) {
        PivotRows(k, a, n);
        const auto pivotRow = a.Row(k);
        const double pivot = pivotRow[k];
        vanishingPivot = vanishingPivot || PivotVanishes(pivot, scale, n);
        if (pivot == 0.0)
            continue;
        for (int i = k + 1; i < n; ++i) {
            const auto row = a.Row(i);
            const double factor = row[k] / pivot;
            for (int j = k + 1; j <= n; ++j)
                row[j] -= pivotRow[j] * factor;
        }
        for (int i = k + 1; i < n; ++i)
            a.Row(i)[k] = 0.0;
    }
    // The last pivot is the one the back substitution starts with.
    vanishingPivot = vanishingPivot || PivotVanishes(a.Get(n - 1, n - 1), scale, n);
    a.Set(s, n - 1, a.Get(n, n - 1) / a.Get(n - 1, n - 1));
    for (int i = n - 2; i >= 0; --i) {
        double sum = 0.0;
        for (int j = i + 1; j < n; ++j)
            sum += a.Get(s, j) * a.Get(j, i);
        a.Set(s, i, (a.Get(n, i) - sum) / a.Get(i, i));
    }
    WriteTableBack(a, run);
    if (vanishingPivot)
        run.reason = RefusalReason::SingularSystem;
    return run;
}

TableRun GaussJordan(DataMatrix& a) {
    const int n = a.rows;
    if (n >= kGridDataColumns)
        return RefusedRun(RefusalReason::SolutionTooWide);
    const double scale = MatrixScale(a, n);
    const double smallestPivot = GaussJordanReduce(a, n);
    TableRun run = RewriteTable(a);
    if (PivotVanishes(smallestPivot, scale, n))
        run.reason = RefusalReason::SingularSystem;
    return run;
}

TableRun MatrixInverse(DataMatrix& a) {
    const int n = a.rows;
    if (2 * n > kGridDataColumns)
        return RefusedRun(RefusalReason::InverseTooLarge);
    const double scale = MatrixScale(a, n);
    for (int i = 0; i < n; ++i) {
        for (int c = n; c < 2 * n; ++c)
            a.Set(c, i, 0.0);
        a.Set(n + i, i, 1.0);
    }
    const double smallestPivot = GaussJordanReduce(a, 2 * n - 1);
    TableRun run = RewriteTable(a);
    if (PivotVanishes(smallestPivot, scale, n))
        run.reason = RefusalReason::SingularMatrix;
    return run;
}
