// Methods 5 to 7: the polynomial texts, their hand-over to the engine, and the fitting lock.
#include "expr/Evaluator.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "methods/PolynomialText.h"
#include "tests/methods/RecordingWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Points = std::vector<std::vector<double>>;

// Serves the tests that call the text functions directly, without a window run, so the trim that
// drops empty trailing rows has to happen here.
DataMatrix Table(const Points& points) {
    DataMatrix data;
    Fill(data, points);
    data.Trim();
    return data;
}

// The window's function after a run, at x.
double ValueAt(const FitState& state, double x) {
    // Success is read from EvalStatus, not from the returned value, so the check directly follows
    // the evaluation. It is an EXPECT because googletest's ASSERT macros need a function returning
    // void.
    const double value = EvaluateAt(state.m_expr, x);
    EXPECT_EQ(EvalStatus, EvalResult::Ok) << "at " << x;
    return value;
}

// The state outlives a single Run, so a test can run several methods in turn and watch the lock,
// the kept function and the counters carry over.
struct Window {
    FitState state;
    // Declared after state because members are initialised in declaration order and this one is
    // built from state.
    RecordingWindow window{state};

    explicit Window(const Points& points) { Fill(state.m_data, points); }
    void Run(TableMethod method) {
        state.m_method = method;
        window.Run();
    }
};

// Solves the 3 x 3 system by Cramer's rule: another way than the methods' elimination.
std::vector<double> Cramer3(const double a[3][3], const double b[3]) {
    auto det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    // Divides the results below, so the matrix must be regular; the quadratic test's points give d
    // = 3920.
    const double d = det(a);
    std::vector<double> x(3);
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = j == k ? b[i] : a[i][j];
        x[k] = det(m) / d;
    }
    return x;
}

} // namespace

TEST(FittingTexts, LeastSquaresLineFormats) {
    struct Case {
        const char* name;
        Points points;
        std::string text;
    };
    // The intercept comes first and is left out when it is 0, unless the slope is 0 too; a slope
    // of 0 or -1 is still written out. Whole numbers stay bare, fractions take long fixed
    // notation. For (0, 4) and (1, 1) the slope is -3 and its minus sign joins the terms.
    const std::vector<Case> cases = {
        {"whole intercept and slope", {{0, 1}, {1, 3}, {2, 5}}, "1+2x"},
        {"zero intercept, whole slope keeps its sign", {{0, 0}, {1, -1}}, "-1x"},
        {"zero slope still written", {{0, 2}, {1, 2}}, "2+0x"},
        {"all zero", {{1, 0}, {2, 0}}, "0"},
        {"negative whole slope", {{0, 4}, {1, 1}}, "4-3x"},
        {"fractions in fixed notation",
         {{0, 0.5}, {2, 1.5}},
         "0.5000000000000000000000000000000000000000+0.5000000000000000000000000000000000000000x"},
        {"zero intercept, fractional slope",
         {{0, 0}, {2, -1}},
         "-0.5000000000000000000000000000000000000000x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = LeastSquaresLineText(Table(c.points));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
    // One point gives n Sxx - Sx² = 9 - 9 = 0, and two points at x = 3 give 36 - 36 = 0: no line
    // to write. The last pair has different x values, but its slope of 1e450 is past the range of
    // a double.
    EXPECT_FALSE(LeastSquaresLineText(Table({{3, 1}})).has_value());
    EXPECT_FALSE(LeastSquaresLineText(Table({{3, 1}, {3, 4}})).has_value());
    EXPECT_FALSE(LeastSquaresLineText(Table({{0, 0}, {1e-150, 1e300}})).has_value());
}

TEST(FittingTexts, RegressionAndLagrangeTexts) {
    EXPECT_EQ(PolynomialRegressionText(Table({{-1, 1}, {0, 0}, {1, 1}}), 2), "1x^2");
    EXPECT_EQ(PolynomialRegressionText(Table({{2, 5}}), 1), "5");
    EXPECT_EQ(PolynomialRegressionText(Table({{0, -1}, {1, -3}}), 1), "-1-2x");
    EXPECT_EQ(PolynomialRegressionText(Table({{0, 0}, {1, 2}}), 1), "2x");
    // A Lagrange term is the factor (x - other x) times a number, y divided by that factor's value
    // at the term's own point: 2 / (1 - 3) = -1 and 4 / (3 - 1) = 2. At x = 1 the second term
    // vanishes and the first gives (-2)(-1) = 2.
    EXPECT_EQ(LagrangeInterpolationText(Table({{1, 2}, {3, 4}})), "(x-3)(-1)+(x-1)2");
    EXPECT_EQ(LagrangeInterpolationText(Table({{2, 5}})), "5");
    // The point with y = 0 adds no term; the other one has the number 3 / (1 + 2) = 1.
    EXPECT_EQ(LagrangeInterpolationText(Table({{-2, 0}, {1, 3}})), "(x+2)1");
    EXPECT_EQ(LagrangeInterpolationText(Table({{1, 0}, {2, 0}})), "");
}

// The upper limit is the smaller of 49 and the point count minus 1, the lower limit is 1. With one
// point the upper limit would be 0 and the lower one wins, which gives 1.
TEST(FittingTexts, DegreeIsClamped) {
    EXPECT_EQ(ClampDegree(5, 4), 3);
    EXPECT_EQ(ClampDegree(1, 1), 1);
    EXPECT_EQ(ClampDegree(0, 10), 1);
    EXPECT_EQ(ClampDegree(60, 99), 49);
    EXPECT_EQ(ClampDegree(49, 99), 49);
}

TEST(FittingMethods, LineMatchesTheNormalEquations) {
    const Points points = {{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}, {5.5, 11.1}};
    Window w(points);
    w.Run(TableMethod::LeastSquaresLine);
    EXPECT_EQ(w.window.redraws, 1);
    // Normal equations n a + Sx b = Sy, Sx a + Sxx b = Sxy, solved by Cramer's rule.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& p : points) {
        n += 1, sx += p[0], sy += p[1], sxx += p[0] * p[0], sxy += p[0] * p[1];
    }
    const double det = n * sxx - sx * sx;
    const double a = (sy * sxx - sx * sxy) / det;
    const double b = (n * sxy - sx * sy) / det;
    for (double x : {0.0, 1.0, 3.3}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(ValueAt(w.state, x), a + b * x, 1e-9);
    }
}

TEST(FittingMethods, QuadraticRegressionMatchesTheNormalEquations) {
    const Points points = {{-2, 4.5}, {-1, 1.2}, {0, 0.1}, {1, 0.8}, {2, 4.1}, {3, 9.7}};
    Window w(points);
    w.window.degreeField = 2;
    w.Run(TableMethod::PolynomialRegression);
    ASSERT_EQ(w.window.beeps, 0);
    double a[3][3] = {};
    double b[3] = {};
    // Row r of the normal equations: a sums x to the power r + c, b sums y times x to the power r.
    // std::pow(0, 0) is 1, so the point at x = 0 counts in a[0][0], which ends as 6.
    for (const auto& p : points)
        for (int r = 0; r < 3; ++r) {
            b[r] += p[1] * std::pow(p[0], r);
            for (int c = 0; c < 3; ++c)
                a[r][c] += std::pow(p[0], r + c);
        }
    const std::vector<double> coef = Cramer3(a, b);
    for (double x : {-1.5, 0.0, 2.5}) {
        SCOPED_TRACE(x);
        const double expected = coef[0] + coef[1] * x + coef[2] * x * x;
        EXPECT_NEAR(ValueAt(w.state, x), expected, 1e-8 * (1 + std::fabs(expected)));
    }
}

TEST(FittingMethods, ATypedZeroPointCountsWhereverItStands) {
    // y = 0.1 + 1.6x through (0, 0), (1, 2), (2, 3), (3, 5), whichever row holds (0, 0).
    for (const Points& points :
         {Points{{0, 0}, {1, 2}, {2, 3}, {3, 5}}, Points{{1, 2}, {2, 3}, {3, 5}, {0, 0}}}) {
        Window w(points);
        w.Run(TableMethod::LeastSquaresLine);
        ASSERT_EQ(w.window.beeps, 0);
        // n = 4, Sx = 6, Sy = 10, Sxx = 14 and Sxy = 23 give b = 32 / 20 = 1.6 and a = 2.5 - 2.4 =
        // 0.1. If (0, 0) were taken for an empty row, the other three points would give 1/3 here.
        EXPECT_NEAR(ValueAt(w.state, 0), 0.1, 1e-12);
        EXPECT_NEAR(ValueAt(w.state, 1), 1.7, 1e-12);
    }
}

TEST(FittingMethods, APointWithAnEmptyCellIsRefusedWithItsRow) {
    const double E = kEmpty;
    // Rows in the message count from 1. An empty row between filled ones is reported as such, not
    // as a missing x, and a table with one column is refused at its first row for the missing y.
    const struct {
        TableMethod method;
        Points points;
        RefusalReason reason;
        const char* row;
    } cases[] = {
        {TableMethod::LeastSquaresLine,
         {{0, 1}, {1, E}, {2, 5}},
         RefusalReason::MissingY,
         "fila 2 "},
        {TableMethod::PolynomialRegression,
         {{E, 1}, {1, 2}, {2, 5}},
         RefusalReason::MissingX,
         "fila 1 "},
        {TableMethod::LagrangeInterpolation,
         {{0, 1}, {2, 4}, {E, E}, {3, 5}},
         RefusalReason::EmptyRow,
         "fila 3 "},
        {TableMethod::LeastSquaresLine, {{1}, {2}, {3}}, RefusalReason::MissingY, "fila 1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Window w(c.points);
        // A marker leaf in place of the student's function: finding it again after the run shows
        // that the refusal replaced nothing.
        w.state.m_expr.code = '3';
        w.Run(c.method);
        EXPECT_EQ(w.window.reason, c.reason);
        EXPECT_NE(w.window.message.find(c.row), std::string::npos) << w.window.message;
        EXPECT_EQ(w.window.beeps, 1);
        EXPECT_EQ(w.window.redraws, 0);
        EXPECT_EQ(w.state.m_expr.code, '3');
    }
}

TEST(FittingMethods, RegressionDegreeFieldShowsTheDegreeUsed) {
    Window w({{0, 1}, {1, 2}, {2, 5}, {3, 10}});
    w.window.degreeField = 5;
    w.Run(TableMethod::PolynomialRegression);
    // Four points allow degree 3 at most, so the typed 5 is lowered, and the lowered degree also
    // goes back into the field.
    EXPECT_EQ(w.state.m_degree, 3);
    EXPECT_EQ(w.window.degreeField, 3);
    // x^2+1 through the four points.
    EXPECT_NEAR(ValueAt(w.state, 4), 17, 1e-8);
}

TEST(FittingMethods, LagrangePassesThroughEveryPoint) {
    // The point (0.5, 0) gets no term of its own in the text; the value there is 0 because the
    // other terms carry the factor (x-0.5).
    const Points points = {{-1.5, 2}, {0, -1}, {0.5, 0}, {2, 3.25}, {3, -0.75}};
    Window w(points);
    w.Run(TableMethod::LagrangeInterpolation);
    ASSERT_EQ(w.window.beeps, 0);
    for (const auto& p : points) {
        SCOPED_TRACE(p[0]);
        EXPECT_NEAR(ValueAt(w.state, p[0]), p[1], 1e-8);
    }
}

TEST(FittingMethods, RefusalsSayWhyAndKeepTheFunction) {
    struct Case {
        const char* name;
        TableMethod method;
        Points points;
        RefusalReason reason;
        bool polynomialMade; // and refused by the engine
    };
    // A repeated x makes a Lagrange divisor 0, even when the same point is typed twice. A line
    // needs two different x values, not just two points. In the regression case x² is 1e400, which
    // overflows. The last two cases do yield a text, but six terms with five x values and a
    // coefficient each make 36 numbers.
    const std::vector<Case> cases = {
        {"Lagrange, two points with the same x",
         TableMethod::LagrangeInterpolation,
         {{1, 2}, {3, 5}, {1, 3}},
         RefusalReason::RepeatedX,
         false},
        {"Lagrange, a point typed twice",
         TableMethod::LagrangeInterpolation,
         {{1, 0}, {1, 0}, {2, 5}},
         RefusalReason::RepeatedX,
         false},
        {"line, all x equal",
         TableMethod::LeastSquaresLine,
         {{2, 1}, {2, 3}},
         RefusalReason::TooFewPoints,
         false},
        {"line, one point",
         TableMethod::LeastSquaresLine,
         {{2, 1}},
         RefusalReason::TooFewPoints,
         false},
        {"line, sums that overflow",
         TableMethod::LeastSquaresLine,
         {{0, 0}, {1e-150, 1e300}},
         RefusalReason::NotFinite,
         false},
        {"regression, sums that overflow",
         TableMethod::PolynomialRegression,
         {{1e200, 1}, {2e200, 3}},
         RefusalReason::NotFinite,
         false},
        {"Lagrange, more numbers than the engine takes",
         TableMethod::LagrangeInterpolation,
         {{1.5, 1.5}, {2.5, 2.5}, {3.5, 3.5}, {4.5, 4.5}, {5.5, 5.5}, {6.5, 6.5}},
         RefusalReason::TooManyNumbers,
         true},
        {"Lagrange on 6 points with x from 10 up",
         TableMethod::LagrangeInterpolation,
         {{10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 7}},
         RefusalReason::TooManyNumbers,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w(c.points);
        w.state.m_expr.code = '3';
        w.Run(c.method);
        EXPECT_EQ(w.window.reason, c.reason);
        EXPECT_FALSE(RefusalText(c.reason).empty());
        EXPECT_EQ(w.window.beeps, 1);
        EXPECT_EQ(w.window.redraws, 0);
        EXPECT_FALSE(w.window.summary.has_value());
        EXPECT_EQ(w.state.m_expr.code, '3');
        EXPECT_TRUE(w.state.m_expr.IsLeaf());
        EXPECT_EQ(w.state.m_lastFit, c.method); // the lock holds after a refusal too
        // The window records a polynomial as soon as its text is made, even if the engine then
        // refuses it with a nonzero prepareResult. ASSERT guards the read through the optional
        // below.
        ASSERT_EQ(w.window.fitted.has_value(), c.polynomialMade);
        if (c.polynomialMade) {
            EXPECT_NE(w.window.fitted->prepareResult, 0);
        }
    }
}

TEST(FittingMethods, EveryYZeroFitsTheFunctionZero) {
    for (TableMethod method : {TableMethod::LagrangeInterpolation,
                               TableMethod::PolynomialRegression, TableMethod::LeastSquaresLine}) {
        SCOPED_TRACE(static_cast<int>(method));
        Window w({{1, 0}, {2, 0}, {3, 0}});
        w.Run(method);
        EXPECT_EQ(w.window.reason, RefusalReason::None);
        EXPECT_EQ(w.window.redraws, 1);
        EXPECT_EQ(ValueAt(w.state, 5), 0.0);
        ASSERT_TRUE(w.window.summary.has_value());
        for (double c : w.window.summary->coefficients)
            EXPECT_EQ(c, 0.0);
        EXPECT_FALSE(w.window.summary->rSquared.has_value()); // every y the same
    }
}

TEST(FittingMethods, AfterAFitOnlyThatFitRuns) {
    Window w({{0, 1}, {1, 3}, {2, 5}});
    w.Run(TableMethod::LeastSquaresLine);
    EXPECT_EQ(w.state.m_lastFit, TableMethod::LeastSquaresLine);
    EXPECT_EQ(w.window.redraws, 1);
    ASSERT_TRUE(w.window.fitted.has_value());
    EXPECT_EQ(w.window.fitted->text, "1+2x");
    EXPECT_EQ(w.window.fitted->prepareResult, 0);
    // The lock stops other fits and the matrix methods alike: a locked run beeps, writes no cell
    // and leaves m_lastFit as it was.
    for (TableMethod other : {TableMethod::LagrangeInterpolation, TableMethod::RewriteTable,
                              TableMethod::GaussJordan}) {
        SCOPED_TRACE(static_cast<int>(other));
        w.Run(other);
        EXPECT_EQ(w.state.m_lastFit, TableMethod::LeastSquaresLine);
        EXPECT_TRUE(w.window.cells.empty());
    }
    EXPECT_EQ(w.window.beeps, 3);
    EXPECT_EQ(w.window.reason, RefusalReason::FitLocked);
    EXPECT_EQ(w.window.redraws, 1);
    w.Run(TableMethod::LeastSquaresLine);
    EXPECT_EQ(w.window.reason, RefusalReason::None);
    EXPECT_EQ(w.window.beeps, 3);
    EXPECT_EQ(w.window.redraws, 2);
}

TEST(FittingMethods, MatrixMethodsLeaveTheLockAlone) {
    Window w({{2, 1, 5}, {1, 3, 10}});
    w.Run(TableMethod::RewriteTable);
    w.Run(TableMethod::GaussJordan);
    EXPECT_EQ(w.state.m_lastFit, std::nullopt);
    EXPECT_EQ(w.window.beeps, 0);
}

TEST(FittingMethods, EmptyTableDoesNothing) {
    // Trimming leaves no rows here. Such a run is not a refusal: it stays silent and sets no lock.
    Window w({{kEmpty, kEmpty}, {kEmpty, kEmpty}});
    w.Run(TableMethod::LagrangeInterpolation);
    EXPECT_EQ(w.window.beeps, 0);
    EXPECT_EQ(w.window.redraws, 0);
    EXPECT_EQ(w.state.m_lastFit, std::nullopt);
}

TEST(FittingMethods, TrailingEmptyRowIsNotAPointATypedZeroIs) {
    // An emptied last row is trimmed away: two points left, so the line goes through them.
    Window w({{1, 1}, {2, 3}, {kEmpty, kEmpty}});
    w.Run(TableMethod::LeastSquaresLine);
    EXPECT_NEAR(ValueAt(w.state, 0), -1, 1e-12);
    // A typed (0, 0) counts, last or between: the three points (1,1), (0,0), (2,3).
    for (const Points& points : {Points{{1, 1}, {2, 3}, {0, 0}}, Points{{1, 1}, {0, 0}, {2, 3}}}) {
        Window counted(points);
        counted.Run(TableMethod::LeastSquaresLine);
        // n = 3, Sx = 3, Sy = 4, Sxx = 5 and Sxy = 7 give b = 9 / 6 = 1.5 and a = 4/3 - 1.5 =
        // -1/6.
        EXPECT_NEAR(ValueAt(counted.state, 0), -1.0 / 6.0, 1e-9);
    }
}

TEST(FittingMethods, RefusedTextLeavesThePreviousFunctionsValues) {
    // The kept function reads its numbers from the shared constant table, which a refused
    // text must not have refilled.
    Window w({{0.5, 1.25}, {1.5, 2.75}, {2.5, 0.5}});
    w.Run(TableMethod::LagrangeInterpolation);
    ASSERT_EQ(w.window.beeps, 0);
    const double before = ValueAt(w.state, 1.0);
    // Six points need more than the 26 numbers one text may hold: refused after the first 26.
    w.state.m_data.Clear();
    Fill(w.state.m_data, {{1.5, 1.5}, {2.5, 2.5}, {3.5, 3.5}, {4.5, 4.5}, {5.5, 5.5}, {6.5, 6.5}});
    // This is the method that already holds the lock, so the run gets through and the refusal
    // comes from the engine's limit on numbers.
    w.Run(TableMethod::LagrangeInterpolation);
    EXPECT_EQ(w.window.beeps, 1);
    // Compared exactly: the same function over untouched constants gives the same result, and an
    // overwritten constant would show.
    EXPECT_EQ(ValueAt(w.state, 1.0), before);
}
