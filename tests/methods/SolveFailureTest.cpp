// Every way a run ends without a root, and the lines it leaves.
#include "expr/Evaluator.h"
#include "tests/methods/SolveHelpers.h"

#include <string>
#include <vector>

namespace {

const std::string kEvalFailed = " No fue posible evaluar en un punto!";
const std::string kTryAgain = " Intente otro intervalo o valor inicial.";

std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t count) {
    if (lines.size() < count)
        return lines;
    return std::vector<std::string>(lines.end() - count, lines.end());
}

} // namespace

TEST(SolveFailure, InvalidFunctionWritesOneLineOnly) {
    RecordingSink sink;
    const Program* none = nullptr;
    SolveEquation(RootMethod::Bisection, false, none, none, 0, 2, "0.000001", sink);
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"root ", "clear", "line  La función es incorrecta!"}));
}

TEST(SolveFailure, EndingsWithoutRoot) {
    struct Case {
        const char* name;
        RootMethod method;
        const char* function;
        double a, b;
        std::vector<std::string> tail; // the lines after title, header and rule
    };
    const std::vector<Case> cases = {
        {"secant, equal limits",
         RootMethod::Secant,
         "x-1",
         0,
         0,
         {"Los límites no pueden ser los mismos"}},
        {"bisection, equal limits",
         RootMethod::Bisection,
         "x-1",
         3,
         3,
         {"Los límites no pueden ser los mismos"}},
        {"false position, equal limits",
         RootMethod::FalsePosition,
         "x-1",
         0,
         0,
         {"Los límites no pueden ser los mismos"}},
        {"bisection, same sign",
         RootMethod::Bisection,
         "x^2+1",
         -1,
         2,
         {" -- No se encontro una raiz en el intervalo --"}},
        {"false position, same sign",
         RootMethod::FalsePosition,
         "x-5",
         0,
         2,
         {" -- No se encontro una raiz en el intervalo --"}},
        {"Newton-Raphson, zero derivative",
         RootMethod::NewtonRaphson,
         "x^2-4",
         0,
         0,
         {kEvalFailed, kTryAgain}},
        {"bisection, undefined midpoint",
         RootMethod::Bisection,
         "1/x",
         -1,
         1,
         {kEvalFailed, kTryAgain}},
        {"Newton-Raphson, imaginary value",
         RootMethod::NewtonRaphson,
         "ln x",
         -1,
         0,
         {kEvalFailed, kTryAgain}},
        // Equal values divide by zero: the next estimate is not finite.
        {"secant, f(p1) = f(p0)", RootMethod::Secant, "x^2", -1, 1, {kEvalFailed, kTryAgain}},
        {"false position, f(lo) = f(hi)",
         RootMethod::FalsePosition,
         "x^2-1",
         -1,
         1,
         {kEvalFailed, kTryAgain}},
        {"bisection, infinite value",
         RootMethod::Bisection,
         "e^x-2",
         -1,
         1000,
         {kEvalFailed, kTryAgain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingSink sink = Solve(c.method, c.function, c.a, c.b, "0.000001");
        EXPECT_EQ(sink.lines.size(), 3 + c.tail.size());
        EXPECT_EQ(Tail(sink.lines, c.tail.size()), c.tail);
        EXPECT_EQ(sink.rootText, "");
    }
}

TEST(SolveFailure, OverflowAfterSomeRowsKeepsTheRows) {
    // x + x^2 from 10 grows past the largest double within a few steps.
    const RecordingSink sink = Solve(RootMethod::FixedPoint, "x^2", 10, 0, "0");
    ASSERT_GT(sink.lines.size(), 6u);
    EXPECT_EQ(sink.lines[3].substr(0, 2), "1\t");
    EXPECT_EQ(Tail(sink.lines, 2), (std::vector<std::string>{kEvalFailed, kTryAgain}));
    EXPECT_EQ(sink.rootText, "");
}

TEST(SolveFailure, ZeroToleranceRunsToTheCap) {
    struct Case {
        const char* name;
        RootMethod method;
        const char* tolerance;
        std::size_t rows;
    };
    // No run can end by tolerance 0 (or a text that is no number); only the cap ends them.
    const Case cases[] = {
        {"bisection", RootMethod::Bisection, "0", 148},
        {"false position", RootMethod::FalsePosition, "abc", 148},
        {"Newton-Raphson", RootMethod::NewtonRaphson, "0", 149},
        {"fixed point", RootMethod::FixedPoint, "", 149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No double squares to exactly 2, so x^2-2 is never exactly 0.
        const char* function = c.method == RootMethod::FixedPoint ? "(2-x)/3" : "x^2-2";
        const RecordingSink sink = Solve(c.method, function, 1, 2, c.tolerance);
        ASSERT_EQ(sink.lines.size(), 3 + c.rows + 1);
        EXPECT_EQ(sink.lines.back(), " -- No se encontro la raiz --");
        EXPECT_EQ(sink.lines[3 + c.rows - 1].substr(0, 4), "149\t");
        EXPECT_EQ(sink.rootText, "");
    }
}

TEST(SolveFailure, EachRunStartsFromACleanStatus) {
    // Equal limits evaluate nothing, so a status left by an earlier evaluation would show.
    const TypedFunction function = Compile("x-1");
    EvalStatus = EvalResult::Undefined;
    RecordingSink sink;
    SolveEquation(RootMethod::Bisection, true, function.f.get(), function.newtonDerivative.get(), 2,
                  2, "1", sink);
    EXPECT_EQ(sink.lines.back(), "Los límites no pueden ser los mismos");
    EXPECT_EQ(sink.lines.size(), 4u);
}
