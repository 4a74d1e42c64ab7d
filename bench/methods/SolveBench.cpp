// One Solve press: a whole run of each method to the default tolerance, with its report.
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/RootFinding.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class CountingSink : public ReportSink {
  public:
    void ClearLines() override { lines = 0; }
    void SetTabStops(const std::vector<int>&) override {}
    void AddLine(const std::string& text) override { lines += text.size() > 0; }
    void SetRootText(const std::string& text) override { root = text; }
    int lines = 0;
    std::string root;
};

// Classroom functions: x^3-2x-5 on [2, 3] (root 2.0945...); the fixed point iterates
// x + f(x), so it gets cos x - x from 2, whose iteration is cos x in degrees.
void BM_SolveEquation(benchmark::State& state) {
    const auto method = static_cast<RootMethod>(state.range(0));
    std::string text = method == RootMethod::FixedPoint ? "cos x-x" : "x^3-2x-5";
    if (PrepareExpression(text) != 0) {
        state.SkipWithError("function refused");
        return;
    }
    ExprTree f = ParseExpression(text);
    SimplifyFully(*f);
    const ExprTree fPrime = NewtonDerivative(*f);
    const double a = 2, b = 3;
    CountingSink sink;
    for (auto _ : state) {
        SolveEquation(method, true, f.get(), fPrime.get(), a, b, "0.000001", sink);
        benchmark::DoNotOptimize(sink.lines);
    }
    state.counters["lines"] = sink.lines;
    state.SetLabel(sink.root);
}

} // namespace

BENCHMARK(BM_SolveEquation)
    ->ArgName("method")
    ->Arg(static_cast<int>(RootMethod::NewtonRaphson))
    ->Arg(static_cast<int>(RootMethod::Secant))
    ->Arg(static_cast<int>(RootMethod::Bisection))
    ->Arg(static_cast<int>(RootMethod::FixedPoint))
    ->Arg(static_cast<int>(RootMethod::FalsePosition));
