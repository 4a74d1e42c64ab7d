// Methods 1 to 4, checked against the systems they solve.
#include "expr/NumberFormat.h"
#include "tests/methods/RecordingWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Matrix = std::vector<std::vector<double>>;

// The constructor fills the table and Go runs the method. The gap between the two lets a test put
// further cells into the state first, as the one for large tables does.
struct MatrixRun {
    FitState state;
    RecordingWindow window{state};

    MatrixRun(TableMethod method, const Matrix& rows) {
        state.m_method = method;
        Fill(state.m_data, rows);
    }
    void Go() { window.Run(); }
    // Get takes the column first; At turns that into the usual order of row, then column.
    double At(int row, int col) const { return state.m_data.Get(col, row); }
};

// A row holds n coefficients and the right-hand side. The second system has 0 in its first pivot
// place, so elimination cannot start there without a row exchange.
const Matrix kSystems[] = {
    {{2, 1, 5}, {1, 3, 10}},
    {{0, 2, 1, 4}, {3, -1, 2, 5}, {1, 1, 1, 6}},
    {{4, -2, 1, 0, 3}, {-2, 4, -2, 1, -1}, {1, -2, 4, -2, 2}, {0, 1, -2, 4, 7}},
};

// The solution read from column solutionCol satisfies the original equations.
void ExpectSolves(const Matrix& system, const MatrixRun& run, int solutionCol) {
    // The check multiplies with the system as it was typed, because the run overwrites the table
    // with its result. Entry j of the solution column belongs to unknown j, even if rows were
    // exchanged on the way.
    const int n = static_cast<int>(system.size());
    for (int i = 0; i < n; ++i) {
        double lhs = 0;
        for (int j = 0; j < n; ++j)
            lhs += system[i][j] * run.At(j, solutionCol);
        EXPECT_NEAR(lhs, system[i][n], 1e-9) << "equation " << i;
    }
}

} // namespace

TEST(MatrixMethods, GaussEliminationSolutionSatisfiesTheSystem) {
    for (const Matrix& system : kSystems) {
        const int n = static_cast<int>(system.size());
        SCOPED_TRACE(n);
        MatrixRun run(TableMethod::GaussElimination, system);
        run.Go();
        EXPECT_EQ(run.window.editorCloses, 1);
        // Columns count from 0: 0 to n - 1 hold the coefficients, n the right-hand side and n + 1
        // the solution.
        ExpectSolves(system, run, n + 1);
        for (int i = 1; i < n; ++i) // upper triangular
            for (int j = 0; j < i; ++j)
                EXPECT_EQ(run.At(i, j), 0.0);
        // The grid shows every cell, the solution one column right of the right-hand side.
        EXPECT_EQ(run.window.cells.size(), static_cast<std::size_t>(n * (n + 2)));
        // Recorded cells are keyed by row and column counted from 1, so {1, n + 2} is At(0, n +
        // 1).
        EXPECT_EQ(run.window.cells.at({1, n + 2}), FormatNumber(run.At(0, n + 1), 20, false));
    }
}

TEST(MatrixMethods, GaussEliminationOfTwoByThreeShowsSolutionInGridColumnFour) {
    MatrixRun run(TableMethod::GaussElimination, {{2, 1, 5}, {1, 3, 10}});
    run.Go();
    EXPECT_EQ(run.window.Row(1), (std::vector<std::string>{"2", "1", "5", "1"}));
    // Row 2 minus half of row 1 leaves 2.5y = 7.5, so y = 3, and then x = (5 - 3) / 2 = 1.
    EXPECT_EQ(run.window.Row(2), (std::vector<std::string>{"0", "2.5", "7.5", "3"}));
}

TEST(MatrixMethods, GaussEliminationOfANarrowTableKeepsTheSolutionRightOfTheSystem) {
    // The right-hand side was not typed: it reads as zeros, and the solution goes right of it
    // instead of over it.
    MatrixRun run(TableMethod::GaussElimination, {{2, 1}, {1, 3}});
    run.Go();
    EXPECT_EQ(run.window.Row(1), (std::vector<std::string>{"2", "1", "0", "0"}));
    EXPECT_EQ(run.window.Row(2), (std::vector<std::string>{"0", "2.5", "0", "0"}));
}

TEST(MatrixMethods, GaussJordanLeavesIdentityAndSolution) {
    for (const Matrix& system : kSystems) {
        const int n = static_cast<int>(system.size());
        SCOPED_TRACE(n);
        MatrixRun run(TableMethod::GaussJordan, system);
        run.Go();
        // Gauss-Jordan leaves the solution where the right-hand side was, one column further left
        // than Gauss elimination.
        ExpectSolves(system, run, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                EXPECT_NEAR(run.At(i, j), i == j ? 1.0 : 0.0, 1e-12);
    }
}

TEST(MatrixMethods, InverseTimesOriginalIsIdentity) {
    const Matrix matrices[] = {
        {{2, 0}, {0, 4}},
        {{0, 1}, {1, 0}},
        {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}},
        {{5, 1, 0, 2}, {1, 4, 1, 0}, {0, 1, 3, 1}, {2, 0, 1, 6}},
    };
    for (const Matrix& a : matrices) {
        const int n = static_cast<int>(a.size());
        SCOPED_TRACE(n);
        MatrixRun run(TableMethod::MatrixInverse, a);
        run.Go();
        // The table grows to twice its width: the identity on the left, the inverse from column n
        // on. The reads below need those columns, hence ASSERT.
        ASSERT_EQ(run.state.m_data.cols, 2 * n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                double product = 0;
                for (int k = 0; k < n; ++k)
                    product += run.At(i, n + k) * a[k][j];
                EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-9);
            }
    }
}

TEST(MatrixMethods, InverseShownInTheGrid) {
    MatrixRun diagonal(TableMethod::MatrixInverse, {{2, 0}, {0, 4}});
    diagonal.Go();
    EXPECT_EQ(diagonal.window.Row(1), (std::vector<std::string>{"1", "0", ".5", "0"}));
    EXPECT_EQ(diagonal.window.Row(2), (std::vector<std::string>{"0", "1", "0", ".25"}));
    // This matrix is its own inverse, and its first pivot place holds 0: a row exchange has to
    // reach both halves for the right result.
    MatrixRun swap(TableMethod::MatrixInverse, {{0, 1}, {1, 0}});
    swap.Go();
    EXPECT_EQ(swap.window.Row(1), (std::vector<std::string>{"1", "0", "0", "1"}));
    EXPECT_EQ(swap.window.Row(2), (std::vector<std::string>{"0", "1", "1", "0"}));
}

TEST(MatrixMethods, RewriteShowsTheTrimmedTable) {
    MatrixRun run(TableMethod::RewriteTable, {{1.5, 2}, {0, 0}, {-3, 0.25}, {kEmpty, kEmpty}});
    run.Go();
    // Three rows of two cells: the empty last row is trimmed, while the row of typed zeros is data
    // and stays.
    EXPECT_EQ(run.window.cells.size(), 6u);
    EXPECT_EQ(run.window.Row(1), (std::vector<std::string>{"1.5", "2"}));
    EXPECT_EQ(run.window.Row(2), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(run.window.Row(3), (std::vector<std::string>{"-3", ".25"}));
}

TEST(MatrixMethods, MissingColumnsReadAsZeros) {
    // Two columns over three rows: Gauss-Jordan works on columns 0..3 and the result is the
    // arithmetic of a singular system, without any division by a zero pivot, shown with the
    // warning that it is no solution.
    MatrixRun run(TableMethod::GaussJordan, {{1, 2}, {3, 4}, {5, 6}});
    run.Go();
    // Three rows ask for three coefficient columns; the third was not typed and reads as 0, so
    // there is no third pivot.
    EXPECT_EQ(run.window.reason, RefusalReason::SingularSystem);
    EXPECT_FALSE(run.window.cells.empty());
    for (const auto& [cell, text] : run.window.cells)
        EXPECT_NE(text.find("INF"), 0u) << cell.first << "," << cell.second;
}

// A pivot is zero or vanishing when it is within n rounding steps of the matrix's largest entry;
// the result is still shown, with the warning.
TEST(MatrixMethods, SingularAndNearSingularMatricesWarnAndStillShowTheResult) {
    struct Case {
        const char* name;
        TableMethod method;
        Matrix rows;
        RefusalReason reason;
    };
    // One unit in the last place above 1/3: the second pivot of [[3, 1], [1, this]] is that unit.
    const double third = 0.1 / 0.3;
    // With 3 as the largest entry the limit is near 1e-15, while the pivot that third leaves is
    // about 5.6e-17. The limit scales with the entries: in the 1e-20 matrix the pivots are as
    // large as the entries, and in the large system the second pivot is 3e15 - 0.25e15 = 2.75e15.
    // Contradictory rows (3, then 5) and dependent ones (3, then 6) get the same reason.
    const std::vector<Case> cases = {
        {"inverse of [[1,2],[2,4]]",
         TableMethod::MatrixInverse,
         {{1, 2}, {2, 4}},
         RefusalReason::SingularMatrix},
        {"Gauss on a singular system",
         TableMethod::GaussElimination,
         {{1, 2, 3}, {2, 4, 5}},
         RefusalReason::SingularSystem},
        {"Gauss-Jordan on a singular system",
         TableMethod::GaussJordan,
         {{1, 2, 3}, {2, 4, 6}},
         RefusalReason::SingularSystem},
        {"Gauss, a pivot left as rounding noise",
         TableMethod::GaussElimination,
         {{3, 1, 1}, {1, third, 2}},
         RefusalReason::SingularSystem},
        {"inverse, a pivot left as rounding noise",
         TableMethod::MatrixInverse,
         {{3, 1}, {1, third}},
         RefusalReason::SingularMatrix},
        {"inverse with a zero column",
         TableMethod::MatrixInverse,
         {{0, 1}, {0, 2}},
         RefusalReason::SingularMatrix},
        {"tiny entries are a scale, not a singularity",
         TableMethod::MatrixInverse,
         {{1e-20, 0}, {0, 2e-20}},
         RefusalReason::None},
        {"large entries likewise",
         TableMethod::GaussElimination,
         {{4e15, 1e15, 5e15}, {1e15, 3e15, 1e16}},
         RefusalReason::None},
        {"a regular system",
         TableMethod::GaussJordan,
         {{2, 1, 5}, {1, 3, 10}},
         RefusalReason::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixRun run(c.method, c.rows);
        run.Go();
        EXPECT_EQ(run.window.reason, c.reason);
        // A warning beeps once, as a refusal does, but here the cells are written as well.
        EXPECT_EQ(run.window.beeps, c.reason == RefusalReason::None ? 0 : 1);
        EXPECT_FALSE(run.window.cells.empty());
    }
    // Gauss's back substitution divides by the zero pivot: the grid shows it as it is.
    MatrixRun gauss(TableMethod::GaussElimination, {{1, 2, 3}, {2, 4, 5}});
    gauss.Go();
    // Twice the first row asks for 6 where the second has 5, so a nonzero right-hand side is
    // divided by the zero pivot.
    EXPECT_EQ(gauss.window.Row(2).back(), "INF!");
}

TEST(MatrixMethods, TablesTooLargeForTheGridRefuseAndChangeNothing) {
    struct Case {
        const char* name;
        TableMethod method;
        int rows, cols;
        RefusalReason reason;
    };
    // The last grid column is 99, counted from 1, and each of these results would need 100.
    const Case cases[] = {
        {"inverse of 50 rows needs 100 columns", TableMethod::MatrixInverse, 50, 50,
         RefusalReason::InverseTooLarge},
        {"Gauss-Jordan of 99 rows needs column 99", TableMethod::GaussJordan, 99, 99,
         RefusalReason::SolutionTooWide},
        {"Gauss elimination solution in column 99", TableMethod::GaussElimination, 5, 99,
         RefusalReason::SolutionTooWide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixRun run(c.method, {});
        // One number in each row keeps the trim from shortening the table; the cell set in the
        // last column after the loop fixes its width.
        for (int r = 0; r < c.rows; ++r)
            run.state.m_data.Set(r % c.cols, r, r + 1.0);
        run.state.m_data.Set(c.cols - 1, 0, 1.0);
        DataMatrix before = run.state.m_data;
        before.Trim();
        run.Go();
        EXPECT_EQ(run.window.beeps, 1);
        EXPECT_EQ(run.window.reason, c.reason);
        EXPECT_TRUE(run.window.cells.empty());
        // ASSERT stops at the first changed cell, where the 99 by 99 case could otherwise report
        // 9801 failures.
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.cols; ++col)
                ASSERT_EQ(run.state.m_data.Get(col, r), before.Get(col, r));
    }
    // 49 rows need 98 columns and still fit. The inverse of twice the identity has .5 on its
    // diagonal, and its last entry lies in row 49, column 49 + 49 = 98.
    MatrixRun fits(TableMethod::MatrixInverse, {});
    for (int r = 0; r < 49; ++r)
        fits.state.m_data.Set(r, r, 2.0);
    fits.Go();
    EXPECT_EQ(fits.window.beeps, 0);
    EXPECT_EQ(fits.window.cells.at({49, 98}), ".5");
}

TEST(MatrixMethods, EmptyCellsOfASparseSystemReadAsZeroAndComeBackFilled) {
    const double E = kEmpty;
    MatrixRun run(TableMethod::GaussElimination, {{2, E, 4}, {E, 4, 8}});
    run.Go();
    EXPECT_EQ(run.window.beeps, 0);
    // The equations stand apart, 2x = 4 and 4y = 8, and both give 2. Column 3 is n + 1, right of
    // the right-hand side.
    EXPECT_DOUBLE_EQ(run.At(0, 3), 2.0);
    EXPECT_DOUBLE_EQ(run.At(1, 3), 2.0);
    // Every cell now shows a number, so each is data for the next method.
    EXPECT_TRUE(run.state.m_data.IsFilled(1, 0));
    EXPECT_TRUE(run.state.m_data.IsFilled(0, 1));
    EXPECT_EQ(run.window.Row(1), (std::vector<std::string>{"2", "0", "4", "2"}));
}
