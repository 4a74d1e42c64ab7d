// What the student reads about a fit: coefficients, R² and the function's line.
#include "methods/FitSummary.h"
#include "tests/methods/RecordingWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<std::vector<double>>;

DataMatrix Table(const Points& points) {
    DataMatrix data;
    Fill(data, points);
    data.Trim();
    return data;
}

FitSummary Fit(TableMethod method, const Points& points, int degree = 1) {
    FitState state;
    Fill(state.m_data, points);
    state.m_method = method;
    state.m_degree = degree;
    const TableRun run = RunTableMethod(state);
    EXPECT_EQ(run.reason, RefusalReason::None);
    EXPECT_TRUE(run.summary.has_value());
    return run.summary.value_or(FitSummary{});
}

} // namespace

TEST(FitSummary, LineCoefficientsAndRSquaredMatchTheHandComputation) {
    // Sx = 10, Sy = 14, Sxx = 30, Sxy = 39, n = 4: b = 16 / 20 = 0.8, a = 3.5 - 0.8 * 2.5 = 1.5.
    // Residuals -0.3, -0.1, 1.1, -0.7: SSres = 1.8; deviations from 3.5: SStot = 5.
    const FitSummary line = Fit(TableMethod::LeastSquaresLine, {{1, 2}, {2, 3}, {3, 5}, {4, 4}});
    ASSERT_EQ(line.coefficients.size(), 2u);
    EXPECT_NEAR(line.coefficients[0], 1.5, 1e-14);
    EXPECT_NEAR(line.coefficients[1], 0.8, 1e-14);
    ASSERT_TRUE(line.rSquared.has_value());
    EXPECT_NEAR(*line.rSquared, 1.0 - 1.8 / 5.0, 1e-14);
}

TEST(FitSummary, RSquaredEdges) {
    const FitSummary perfectLine = Fit(TableMethod::LeastSquaresLine, {{0, 1}, {1, 3}, {2, 5}});
    EXPECT_EQ(perfectLine.rSquared, 1.0);
    // Degree 2 through three points passes through every one of them.
    const FitSummary perfectParabola =
        Fit(TableMethod::PolynomialRegression, {{-1, 3}, {0.5, 1}, {2, 6}}, 2);
    ASSERT_TRUE(perfectParabola.rSquared.has_value());
    EXPECT_NEAR(*perfectParabola.rSquared, 1.0, 1e-12);
    // Every y the same: SStot is 0 and R² has no value, though the line fits exactly.
    EXPECT_FALSE(Fit(TableMethod::LeastSquaresLine, {{1, 2}, {2, 2}, {3, 2}}).rSquared);
    // A line across points with no trend at all explains nothing of them.
    const FitSummary flat = Fit(TableMethod::LeastSquaresLine, {{-1, 1}, {0, -2}, {1, 1}});
    ASSERT_TRUE(flat.rSquared.has_value());
    EXPECT_NEAR(*flat.rSquared, 0.0, 1e-15);
    // Lagrange passes through the points: no R² to tell.
    EXPECT_FALSE(Fit(TableMethod::LagrangeInterpolation, {{1, 2}, {3, 5}}).rSquared);
}

TEST(FitSummary, LagrangeMultipliedOutIsThePolynomialThroughThePoints) {
    EXPECT_EQ(LagrangeCoefficients(Table({{1, 2}, {3, 4}})), (std::vector<double>{1, 1}));
    // On x²: the products cancel to exact zeros, not to rounding noise.
    EXPECT_EQ(LagrangeCoefficients(Table({{-1, 1}, {0, 0}, {1, 1}, {2, 4}})),
              (std::vector<double>{0, 0, 1, 0}));
    const Points points = {{-1.5, 2}, {0, -1}, {0.5, 0}, {2, 3.25}, {3, -0.75}};
    const std::vector<double> c = LagrangeCoefficients(Table(points));
    ASSERT_EQ(c.size(), points.size());
    for (const auto& p : points)
        EXPECT_NEAR(PolynomialAt(c, p[0]), p[1], 1e-12) << p[0];
}

TEST(FitSummary, NumbersInTheProgramsStyleWithTenSignificantDigits) {
    const std::vector<std::pair<double, std::string>> cases = {
        {4.0 / 3.0, "1.333333333"},
        {2.5, "2.5"},
        {-0.5, "-.5"},
        {-2.0 / 3.0, "-.6666666667"},
        {0.0, "0"},
        {123456.7891234, "123456.7891"},
        {-41.666666666666664, "-41.66666667"},
        {0.0001, ".0001"},
        {1.5e-7, "1.5e-7"},
        {1e10, "1e10"},
        {-12345678901.7, "-1.23456789e10"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SignificantText(value), text) << value;
}

TEST(FitSummary, FunctionLineReadsHighestPowerFirst) {
    struct Case {
        std::vector<double> coefficients;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{4.0 / 3.0, 2.5}, "f(x) = 2.5x + 1.333333333"},
        {{1, -1}, "f(x) = -x + 1"},
        {{0, 0, 1}, "f(x) = x²"},
        {{-3, 0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "f(x) = 2x¹¹ + .5x² - 3"},
        {{0, -41.666666666666664}, "f(x) = -41.66666667x"},
        {{2e-7, 1}, "f(x) = x + 2e-7"},
        {{0, 1.5e-7}, "f(x) = 1.5e-7·x"},
        {{0, 0}, "f(x) = 0"},
        {{-7}, "f(x) = -7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedFunctionLine(c.coefficients), c.line);
}
