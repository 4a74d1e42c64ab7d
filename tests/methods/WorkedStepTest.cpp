// Each method's worked step, against steps worked out by hand.
#include "methods/WorkedStep.h"

#include "expr/Program.h"
#include "tests/methods/SolveHelpers.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps the rows as the run computed them.
class RowSink : public RecordingSink {
  public:
    void AddRow(const ReportRow& row) override {
        rows.push_back(row);
        RecordingSink::AddRow(row);
    }
    std::vector<ReportRow> rows;
};

// Holds the programs by value beside the rows, because FunctionOf is given their addresses and
// they must last through the calls that use them.
struct SolvedRun {
    std::vector<ReportRow> rows;
    Program f;
    Program fPrime;
};

SolvedRun Solved(RootMethod method, const std::string& text, double a, double b, const char* tol) {
    const TypedFunction function = Compile(text);
    // New Program objects are made here because the compiled function ends with this call, while
    // the caller goes on evaluating both programs.
    SolvedRun run{{}, Program(*function.f), Program(*function.newtonDerivative)};
    RowSink sink;
    SolveEquation(method, true, &run.f, &run.fPrime, a, b, tol, sink);
    run.rows = sink.rows;
    return run;
}

// The row argument is a zero-based index into the rows, not an iteration number. For x^3-2x+2 from
// 0, row 0 is x₁ = 1, the skipped x₂ = 0 has no row, and row 1 is x₃.
std::string Step(RootMethod method, const std::string& text, double a, double b, std::size_t row,
                 const char* tol = "0.0001") {
    const SolvedRun run = Solved(method, text, a, b, tol);
    return WorkedStepLine(method, a, b, run.rows, row, FunctionOf(&run.f), FunctionOf(&run.fPrime));
}

// Builds a row without a solver, so a test can supply NaN or too few values.
ReportRow Row(int iteration, std::vector<double> values) {
    ReportRow row;
    row.iteration = iteration;
    row.values = std::move(values);
    return row;
}

struct StepCase {
    RootMethod method;
    const char* function;
    double a;
    double b;
    std::size_t row;
    const char* expected;
};

} // namespace

// Whole strings are compared, so spacing, the brackets round negative operands and the ten
// significant digits all count. The two bracketing methods already describe x₂ in row 0: from 0
// and 2 the first midpoint is 1, f(1) = −1 keeps [1, 2], and the next midpoint is 1.5.
TEST(WorkedStep, EachMethodWorkedByHand) {
    const StepCase cases[] = {
        // f(1) = -1, f'(1) = 2; f(1.5) = 0.25, f'(1.5) = 3.
        {RootMethod::NewtonRaphson, "x^2-2", 1, 0, 0, "x₁ = x₀ − f(x₀)/f′(x₀) = 1 − (−1)/2 = 1.5"},
        {RootMethod::NewtonRaphson, "x^2-2", 1, 0, 1,
         "x₂ = x₁ − f(x₁)/f′(x₁) = 1.5 − 0.25/3 = 1.416666667"},
        // x₋₁ = 2, x₀ = 1: f = 2 and -1; x₁ = 2 - 2·(1 - 2)/(-1 - 2) = 4/3.
        {RootMethod::Secant, "x^2-2", 1, 2, 0,
         "x₁ = x₋₁ − f(x₋₁)·(x₀ − x₋₁)/(f(x₀) − f(x₋₁)) = 2 − 2·(1 − 2)/(−1 − 2) = 1.333333333"},
        // f(1) = -1 and f(2) = 2 change sign across [1, 1.5] after the first midpoint 1.5.
        {RootMethod::Bisection, "x^2-2", 0, 2, 0,
         "f(1) = −1, f(2) = 2: se conserva [1, 2]; x₂ = (xl + xu)/2 = (1 + 2)/2 = 1.5"},
        // g(x) = x + (2 - x)/2 from 0: 0 + 1, then 1 + 0.5.
        {RootMethod::FixedPoint, "(2-x)/2", 0, 0, 0, "x₁ = g(x₀) = x₀ + f(x₀) = 0 + 1 = 1"},
        {RootMethod::FixedPoint, "(2-x)/2", 0, 0, 1, "x₂ = g(x₁) = x₁ + f(x₁) = 1 + 0.5 = 1.5"},
        // [1, 2] on x^2-2: the first point 1 + 1/3 = 4/3 has f < 0, so [4/3, 2] stays.
        {RootMethod::FalsePosition, "x^2-2", 1, 2, 0,
         "[1.333333333, 2]: x₂ = xu − f(xu)·(xl − xu)/(f(xl) − f(xu)) = 2 − 2·(1.333333333 − 2)/"
         "(−0.2222222222 − 2) = 1.4"},
        // Newton passes through 0 on x^3-2x+2 and writes no row for it: x₃ steps from x₂ = 0.
        {RootMethod::NewtonRaphson, "x^3-2x+2", 0, 0, 1, "x₃ = x₂ − f(x₂)/f′(x₂) = 0 − 2/(−2) = 1"},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(Step(c.method, c.function, c.a, c.b, c.row), c.expected) << c.function;
}

TEST(WorkedStep, NewtonInDegreesReproducesEveryRow) {
    // sin takes degrees: the step's f' carries pi/180, and each step gives the row's estimate.
    const SolvedRun run = Solved(RootMethod::NewtonRaphson, "sin(x)", 170, 0, "0.0001");
    ASSERT_GE(run.rows.size(), 2u);
    // The starting point has no row, so it is set by hand. At 170 degrees f is about 0.17365 and
    // f' about −0.01719, which puts the first estimate near 180.103.
    double x = 170;
    for (std::size_t r = 0; r < run.rows.size(); ++r) {
        const double fx = run.f.Evaluate(x);
        const double d = run.fPrime.Evaluate(x);
        // Exact equality of doubles relies on the solver doing the same operations on the same
        // values; a rearranged formula could differ in the last bit.
        EXPECT_EQ(x - fx / d, run.rows[r].values[0]);
        const std::string line = WorkedStepLine(RootMethod::NewtonRaphson, 170, 0, run.rows, r,
                                                FunctionOf(&run.f), FunctionOf(&run.fPrime));
        const auto operand = [](double v) {
            return v < 0 ? "(" + StepNumber(v) + ")" : StepNumber(v);
        };
        // The current x leads the expression and takes no brackets; the operands after it do when
        // negative.
        EXPECT_NE(line.find(" = " + StepNumber(x) + " − " + operand(fx) + "/" + operand(d) + " = " +
                            StepNumber(run.rows[r].values[0])),
                  std::string::npos)
            << line;
        x = run.rows[r].values[0];
    }
}

TEST(WorkedStep, NothingForValuesThatAreNotFiniteOrRowsThatAreNot) {
    const SolvedRun run = Solved(RootMethod::NewtonRaphson, "x^2-2", 1, 0, "0.0001");
    const FunctionOfX f = FunctionOf(&run.f);
    const FunctionOfX fPrime = FunctionOf(&run.fPrime);
    EXPECT_EQ(WorkedStepLine(RootMethod::NewtonRaphson, 1, 0, run.rows, run.rows.size(), f, fPrime),
              "");
    EXPECT_EQ(WorkedStepLine(RootMethod::NewtonRaphson, 1, 0, {}, 0, f, fPrime), "");
    std::vector<ReportRow> broken = run.rows;
    // Row 1 steps from the estimate in row 0, so an infinite value there must leave row 1 without
    // a line.
    broken[0].values[0] = INFINITY;
    EXPECT_EQ(WorkedStepLine(RootMethod::NewtonRaphson, 1, 0, broken, 1, f, fPrime), "");
    // Four values are present but the first is NaN; the next check has a finite value but only
    // one.
    EXPECT_EQ(WorkedStepLine(RootMethod::Bisection, 0, 2, {Row(2, {NAN, 1, 2, 0})}, 0, f, fPrime),
              "");
    EXPECT_EQ(WorkedStepLine(RootMethod::Bisection, 0, 2, {Row(2, {1.5})}, 0, f, fPrime), "");
    // Without a function (a run that failed to compile) every value is undefined.
    EXPECT_EQ(WorkedStepLine(RootMethod::NewtonRaphson, 1, 0, run.rows, 0, FunctionOf(nullptr),
                             FunctionOf(nullptr)),
              "");
}

TEST(WorkedStep, Subscripts) {
    EXPECT_EQ(Subscript(0), "₀");
    // Three different digits would show a reversed order, and the signed case below is the form
    // the secant's x₋₁ needs.
    EXPECT_EQ(Subscript(149), "₁₄₉");
    EXPECT_EQ(Subscript(-1), "₋₁");
}
