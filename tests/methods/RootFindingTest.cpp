// Complete reports of each method, against iterations computed here with plain arithmetic.
#include "expr/NumberFormat.h"
#include "tests/methods/SolveHelpers.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kThreeHeader = " i\t       xi\t   error (%)";
const std::string kFiveHeader = " i\t   xn\t   xl\t   xu\terror (%)";
const std::string kRule60(60, '-');
const std::string kRule76(76, '-');

std::string Row3(int i, double x, double e) {
    return std::to_string(i) + "\t" + FormatNumber(x, 10, true) + "\t" + FormatNumber(e, 10, true);
}

double Error(double xn, double xp) {
    return std::fabs((xn - xp) / xn * 100);
}

} // namespace

TEST(RootFinding, BisectionReportLineByLine) {
    // x^2-2 on [0, 2]: midpoints 1, 1.5, 1.25, 1.375, 1.4375, 1.40625, 1.421875.
    const RecordingSink sink = Solve(RootMethod::Bisection, "x^2-2", 0, 2, "2");
    const std::vector<std::string> expected = {
        "Método de la Bisección",
        kFiveHeader,
        kRule76,
        "2\t~1.5\t~1\t~2\t33.3333",
        "3\t~1.25\t~1\t~1.5\t~20",
        "4\t~1.375\t~1.25\t~1.5\t9.09091",
        "5\t~1.4375\t~1.375\t~1.5\t4.34783",
        "6\t1.40625\t~1.375\t~1.4375\t2.22222",
        "7\t1.42188\t1.40625\t~1.4375\t~1.0989",
        "1.421875 (Aproximada)",
    };
    EXPECT_EQ(sink.lines, expected);
    EXPECT_EQ(sink.rootText, "1.421875");
    const std::vector<std::string> firstEvents = {"root ", "clear", "tabs 20 55 90 125"};
    ASSERT_GE(sink.events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sink.events.begin(), sink.events.begin() + 3), firstEvents);
    EXPECT_EQ(sink.events.back(), "root 1.421875");
}

TEST(RootFinding, LimitsInReverseOrderGiveTheSameReport) {
    EXPECT_EQ(Solve(RootMethod::Bisection, "x^2-2", 2, 0, "2").events,
              Solve(RootMethod::Bisection, "x^2-2", 0, 2, "2").events);
    EXPECT_EQ(Solve(RootMethod::FalsePosition, "x^3-x-1", 2, 1, "0.01").events,
              Solve(RootMethod::FalsePosition, "x^3-x-1", 1, 2, "0.01").events);
}

// Builds the expected report of an open method from its plain-arithmetic step.
std::vector<std::string> OpenReport(const char* title, double x0, double tol,
                                    const std::function<double(double&)>& step) {
    std::vector<std::string> lines = {title, kThreeHeader, kRule60};
    double x = x0;
    for (int i = 1; i < 150; ++i) {
        double previous = x;
        const double xn = step(previous);
        const double e = Error(xn, previous);
        lines.push_back(Row3(i, xn, e));
        if (e < tol) {
            lines.push_back(FormatNumber(xn, 10, false) + " (Aproximada)");
            return lines;
        }
        x = xn;
    }
    return lines;
}

TEST(RootFinding, NewtonRaphsonReportLineByLine) {
    const RecordingSink sink = Solve(RootMethod::NewtonRaphson, "x^2-2", 1, 0, "0.0001");
    const auto expected = OpenReport("Método de Newton Raphson", 1, 0.0001,
                                     [](double& x) { return x - (x * x - 2) / (2 * x); });
    EXPECT_EQ(sink.lines, expected);
    EXPECT_GT(sink.lines.size(), 5u);
    EXPECT_EQ(sink.rootText, FormatNumber(std::sqrt(2.0), 10, false));
}

TEST(RootFinding, SecantComparesWithTheOlderOfTheTwoPoints) {
    const RecordingSink sink = Solve(RootMethod::Secant, "x^2-2", 1, 2, "0.001");
    // p0 starts as the larger limit; each row's error is against p0.
    double p0 = 2, p1 = 1;
    const auto expected = OpenReport("Método de la Secante", 2, 0.001, [&](double& previous) {
        auto f = [](double x) { return x * x - 2; };
        const double xn = p0 - f(p0) * (p1 - p0) / (f(p1) - f(p0));
        previous = p0;
        p0 = p1;
        p1 = xn;
        return xn;
    });
    EXPECT_EQ(sink.lines, expected);
    EXPECT_GT(sink.lines.size(), 5u);
}

TEST(RootFinding, FixedPointIteratesXPlusF) {
    // g(x) = x + (2-x)/2 = x/2 + 1 converges to 2.
    const RecordingSink sink = Solve(RootMethod::FixedPoint, "(2-x)/2", 0, 0, "10");
    const std::vector<std::string> expected = {
        "Método del Punto Fijo",
        kThreeHeader,
        kRule60,
        "1\t~1\t~100",
        "2\t~1.5\t33.33333333",
        "3\t~1.75\t14.28571429",
        "4\t~1.875\t6.666666667",
        "1.875 (Aproximada)",
    };
    EXPECT_EQ(sink.lines, expected);
    EXPECT_EQ(sink.rootText, "1.875");
}

TEST(RootFinding, FalsePositionReportLineByLine) {
    const RecordingSink sink = Solve(RootMethod::FalsePosition, "x^2-2", 1, 2, "0.01");
    auto f = [](double x) { return x * x - 2; };
    auto point = [&](double lo, double hi) { return hi - f(hi) * (lo - hi) / (f(lo) - f(hi)); };
    std::vector<std::string> expected = {"Método de la Regla Falsa", kFiveHeader, kRule76};
    double lo = 1, hi = 2, xr = point(lo, hi);
    for (int i = 2; i < 150; ++i) {
        const double p = f(lo) * f(xr);
        ASSERT_NE(p, 0.0);
        (p < 0 ? hi : lo) = xr;
        const double xn = point(lo, hi);
        const double e = Error(xn, xr);
        expected.push_back(std::to_string(i) + "\t" + FormatNumber(xn, 6, true) + "\t" +
                           FormatNumber(lo, 6, true) + "\t" + FormatNumber(hi, 6, true) + "\t" +
                           FormatNumber(e, 6, true));
        if (e < 0.01) {
            expected.push_back(FormatNumber(xn, 10, false) + " (Aproximada)");
            break;
        }
        xr = xn;
    }
    EXPECT_EQ(sink.lines, expected);
    EXPECT_GT(sink.lines.size(), 5u);
}

TEST(RootFinding, NewtonRaphsonStepsWithTheDerivativeInDegrees) {
    // With the displayed derivative (no pi/180) the steps are 57 times too short.
    const RecordingSink sink = Solve(RootMethod::NewtonRaphson, "sen x-0.5", 20, 0, "0.000001");
    EXPECT_EQ(sink.rootText, "30");
    EXPECT_EQ(sink.lines.back(), "30 (Aproximada)");
    EXPECT_LT(sink.lines.size(), 12u);
}

// The textbook's cos x = x: in radians every method finds 0.7390851332; in degrees the same
// text has its root near 1, and Newton's first step from 0.5 is the one the f' shown gives.
TEST(RootFinding, TheAngleUnitChoosesTheFunction) {
    for (RootMethod method : {RootMethod::NewtonRaphson, RootMethod::Secant, RootMethod::Bisection,
                              RootMethod::FalsePosition}) {
        SCOPED_TRACE(static_cast<int>(method));
        const RecordingSink sink =
            Solve(method, "cos(x)-x", 0.5, 1, "0.0000001", AngleUnit::Radians);
        EXPECT_NEAR(std::stod(sink.rootText), 0.7390851332, 1e-9) << sink.rootText;
    }
    const RecordingSink degrees = Solve(RootMethod::NewtonRaphson, "cos(x)-x", 0.5, 0, "0.000001");
    ASSERT_GT(degrees.lines.size(), 3u);
    const double slope = -std::acos(-1.0) / 180 * std::sin(0.5 * std::acos(-1.0) / 180) - 1;
    const double first = 0.5 - (std::cos(0.5 * std::acos(-1.0) / 180) - 0.5) / slope;
    EXPECT_EQ(degrees.lines[3], Row3(1, first, Error(first, 0.5)));
    EXPECT_NEAR(std::stod(degrees.rootText), 0.9998477415, 1e-9) << degrees.rootText;
}

TEST(RootFinding, AnEstimateOfZeroIsExactOnlyWhereFIsZero) {
    // Newton on x^3-2x+2 from 0 cycles 0, 1, 0, 1, ...: f(0) = 2, so 0 is no root.
    const RecordingSink cycle = Solve(RootMethod::NewtonRaphson, "x^3-2x+2", 0, 0, "0.000001");
    EXPECT_EQ(cycle.rootText, "");
    ASSERT_GE(cycle.lines.size(), 2u);
    EXPECT_EQ(cycle.lines[cycle.lines.size() - 2], " -- No se encontro la raiz --");
    for (const std::string& line : cycle.lines)
        EXPECT_EQ(line.find("(Exacta)"), std::string::npos) << line;
}

TEST(RootFinding, ExactRootsEndRightUnderTheRule) {
    struct Case {
        const char* name;
        RootMethod method;
        const char* function;
        double a, b;
        std::string rule;
        std::string result;
    };
    const Case cases[] = {
        {"first midpoint is the root", RootMethod::Bisection, "x-1", 0, 2, kRule76, "1 (Exacta)"},
        {"new estimate 0", RootMethod::NewtonRaphson, "x", 1, 0, kRule60, "0 (Exacta)"},
        {"fixed point reaches 0", RootMethod::FixedPoint, "-x", 5, 0, kRule60, "0 (Exacta)"},
        {"false position lands on the root", RootMethod::FalsePosition, "2x-2", 0, 3, kRule76,
         "1 (Exacta)"},
        // f(lo) = 0 makes the product 0: the root is the lower limit, not the midpoint.
        {"bisection with f(lo) = 0", RootMethod::Bisection, "x", 0, 2, kRule76, "0 (Exacta)"},
        {"false position with f(lo) = 0", RootMethod::FalsePosition, "x-1", 1, 4, kRule76,
         "1 (Exacta)"},
        // Both limits are roots: false position has no chord through them, yet the root is there.
        {"false position with both limits roots", RootMethod::FalsePosition, "x^2-1", -1, 1,
         kRule76, "-1 (Exacta)"},
        {"bisection with f(hi) = 0", RootMethod::Bisection, "x-2", 0, 2, kRule76, "2 (Exacta)"},
        // A horizontal tangent at the start, but the start is the root.
        {"Newton-Raphson from a double root", RootMethod::NewtonRaphson, "x^2", 0, 0, kRule60,
         "0 (Exacta)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingSink sink = Solve(c.method, c.function, c.a, c.b, "0.000001");
        ASSERT_EQ(sink.lines.size(), 4u);
        EXPECT_EQ(sink.lines[2], c.rule);
        EXPECT_EQ(sink.lines[3], c.result);
        EXPECT_EQ(sink.rootText + " (Exacta)", c.result);
    }
}

TEST(RootFinding, BracketsFollowTheSignsOfTinyValues) {
    // f(lo) * f(midpoint) underflows to 0, which once ended the run on 1 as an "exact" root.
    const RecordingSink tiny = Solve(RootMethod::Bisection, "(x-1.3)/10^200", 0, 2, "0.01");
    EXPECT_EQ(tiny.lines, Solve(RootMethod::Bisection, "x-1.3", 0, 2, "0.01").lines);
    EXPECT_GT(tiny.lines.size(), 5u);
}

TEST(RootFinding, ErrorEqualToToleranceDoesNotStop) {
    // x-3 on [0, 8]: the first row is 2 with error exactly 100, the next 3 with 33.3.
    EXPECT_EQ(Solve(RootMethod::Bisection, "x-3", 0, 8, "100").lines.back(), "3 (Aproximada)");
    EXPECT_EQ(Solve(RootMethod::Bisection, "x-3", 0, 8, "100.001").lines.back(), "2 (Aproximada)");
}

TEST(RootFinding, ZeroMidpointWritesNoRowButCounts) {
    // x+0.5 on [-2, 6]: the midpoint after the first pass is 0, so the first row is numbered 3.
    const RecordingSink sink = Solve(RootMethod::Bisection, "x+0.5", -2, 6, "50");
    const std::vector<std::string> expected = {
        "Método de la Bisección", kFiveHeader,    kRule76, "3\t~-1\t~-2\t~0\t~100",
        "4\t~-.5\t~-1\t~0\t~100", "-.5 (Exacta)",
    };
    EXPECT_EQ(sink.lines, expected);
    EXPECT_EQ(sink.rootText, "-.5");
}

TEST(RootFinding, SecantThatLandsOnTheRootEndsExact) {
    // From 9.1 and 1 the secant of x - pi lands on pi itself; the next secant would run through
    // two points of value 0 and has no slope.
    const RecordingSink sink = Solve(RootMethod::Secant, "x-pi", 9.1, 1, "0.000001");
    ASSERT_GE(sink.lines.size(), 4u);
    const std::string root = FormatNumber(3.14159265358979, 10, false);
    EXPECT_EQ(sink.lines.back(), sink.rootText + " (Exacta)");
    EXPECT_EQ(sink.rootText, root);
    // A root met exactly on the first limit's side ends the same way.
    EXPECT_EQ(Solve(RootMethod::Secant, "x-2", 2, 5, "0.000001").lines.back(), "2 (Exacta)");
}
