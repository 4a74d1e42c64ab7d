// A root-finding report taken apart: the same run as the text report, its values whole.
#include "print/ReportTable.h"

#include "methods/RootFinding.h"
#include "tests/print/TypedTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs one method on typed text with the text tolerance "0.000001" and returns the filled report
// by value. Both trees are locals that live only until the return, so the report is used here for
// its own strings and numbers alone. A derivative is built for bisection too, because the shared
// call takes one for either method.
ReportTable Solve(RootMethod method, const char* typed, double a, double b) {
    const ExprTree f = TypedTree(typed);
    const ExprTree derivative = NewtonDerivative(*f);
    ReportTable report;
    SolveEquation(method, true, f.get(), derivative.get(), a, b, "0.000001", report);
    return report;
}

} // namespace

TEST(ReportTable, NewtonRowsCarryTheirValuesWhole) {
    const ReportTable report = Solve(RootMethod::NewtonRaphson, "x^2-2", 1, 0);
    EXPECT_EQ(report.title, "Método de Newton Raphson");
    EXPECT_EQ(report.columns, (std::vector<std::string>{"i", "xi", "error (%)"}));
    // x1 = 1.5, x2 = 17/12, then on to sqrt(2).
    ASSERT_GE(report.rows.size(), 3u);
    EXPECT_EQ(report.rows[0].iteration, 1);
    // Exact equality is possible here: f(1) = -1 and f'(1) = 2, so the step gives 1 + 0.5, which a
    // double holds without rounding.
    EXPECT_EQ(report.rows[0].values[0], 1.5);
    // Spelled as the Newton step itself, 1.5 - 0.25 / 3, because EXPECT_EQ allows no rounding
    // difference and 17.0 / 12 could differ in its last bit.
    EXPECT_EQ(report.rows[1].values[0], 1.5 - (1.5 * 1.5 - 2) / 3);
    EXPECT_EQ(report.rows.back().values[0], std::sqrt(2.0));
    EXPECT_EQ(report.closingLines, (std::vector<std::string>{"1.414213562 (Aproximada)"}));
    EXPECT_EQ(report.rootText, "1.414213562");

    const TextTable full = IterationTable(report, ReportNumbers::Full);
    EXPECT_EQ(full.header, report.columns);
    // The error is relative to the new iterate: (1.5 - 1) / 1.5 * 100 = 33.33...
    EXPECT_EQ(full.rows[0], (std::vector<std::string>{"1", "1.5", "33.33333333333333"}));
    EXPECT_EQ(full.rows.back()[1], "1.4142135623730951");
    // On paper: the report's digits, rounded, without the "~" mark.
    const TextTable shown = IterationTable(report, ReportNumbers::OnPaper);
    EXPECT_EQ(shown.rows[0], (std::vector<std::string>{"1", "1.5", "33.33333333"}));
}

TEST(ReportTable, BisectionRowsHaveFiveColumnsWithSixDigitsShown) {
    const ReportTable report = Solve(RootMethod::Bisection, "x^3+4x^2-10", 1, 2);
    EXPECT_EQ(report.columns, (std::vector<std::string>{"i", "xn", "xl", "xu", "error (%)"}));
    ASSERT_FALSE(report.rows.empty());
    // The midpoint of [1, 2] is 1.5 and has no predecessor to measure an error against, so the
    // first row is iteration 2. With f(1) = -5 and f(1.5) = 2.375 the bracket becomes [1, 1.5],
    // its midpoint is 1.25, and the error is 0.25 / 1.25 = 20 %.
    EXPECT_EQ(report.rows[0].iteration, 2);
    EXPECT_EQ(report.rows[0].values, (std::vector<double>{1.25, 1, 1.5, 20}));
    EXPECT_EQ(IterationTable(report, ReportNumbers::OnPaper).rows[0],
              (std::vector<std::string>{"2", "1.25", "1", "1.5", "20"}));
}

TEST(ReportTable, RunsWithoutATableKeepTheirMessages) {
    ReportTable invalid;
    // The false argument marks the function as invalid, so null trees go with it and the message
    // is all that is recorded.
    SolveEquation(RootMethod::NewtonRaphson, false, static_cast<const ExprNode*>(nullptr), nullptr,
                  0, 0, "1", invalid);
    EXPECT_TRUE(invalid.columns.empty());
    EXPECT_EQ(invalid.closingLines, (std::vector<std::string>{"La función es incorrecta!"}));

    const ReportTable sameLimits = Solve(RootMethod::Bisection, "x", 1, 1);
    EXPECT_TRUE(sameLimits.rows.empty());
    EXPECT_EQ(sameLimits.closingLines,
              (std::vector<std::string>{"Los límites no pueden ser los mismos"}));

    // f'(x) = 2x is 0 at the start, so no Newton step exists: the reason is given in three lines
    // and no root is reported.
    const ReportTable flat = Solve(RootMethod::NewtonRaphson, "x^2-4", 0, 0);
    EXPECT_EQ(flat.closingLines,
              (std::vector<std::string>{"No fue posible evaluar en un punto!",
                                        "Intente otro intervalo o valor inicial.",
                                        "f'(x) = 0 en x = 0: la tangente es horizontal y no corta "
                                        "el eje; pruebe otro valor inicial a."}));
    EXPECT_TRUE(flat.rootText.empty());
}
