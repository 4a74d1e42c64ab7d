// The evaluation work of one plot refresh: the 250 columns of f and of f'. Walking the trees
// point by point (as the plot did before programs) against one sweep of each compiled program.

#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Program.h"
#include "expr/Simplifier.h"
#include "tool/PlotView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const kFunctions[] = {
    "3x^3-2x^2+5x-7+(sen x)(cos x)-e^(x/10)+ln(x^2+1)",
    "x^5-4x^4+3x^3-2x^2+x-1+2.5x^0.5-1.25/(x+1)+0.75x",
    "tan(x/3)+(log(x+10))/(ln(x+2))-(x^2-1)/(x^2+1)+e^-x",
    "sen(x^2)+(cos(3x))^2-x^3/(1+x^4)+pi*x-sen(x+30)",
};

struct Curves {
    ExprTree f;
    ExprTree derivative;
};

Curves Typed(const char* text) {
    std::string prepared = text;
    PrepareExpression(prepared);
    Curves curves;
    curves.f = ParseExpression(prepared);
    SimplifyFully(*curves.f);
    curves.derivative = Differentiate(*curves.f);
    SimplifyFully(*curves.derivative);
    return curves;
}

// The curve pass as it was: EvaluateAt on the tree for each column.
void TreePass(const PlotView& view, const ExprNode& f, CurvePoint (&points)[PlotArea::kColumns]) {
    for (int i = 0; i < PlotArea::kColumns; ++i) {
        points[i].column = view.FirstColumn() + i;
        const double y = EvaluateAt(f, view.XOfColumn(points[i].column));
        points[i].drawn = EvalStatus == EvalResult::Ok;
        points[i].value = points[i].drawn ? static_cast<int>(view.YPixels(y)) : 0;
    }
}

void RefreshWalkingTrees(benchmark::State& state) {
    const Curves curves = Typed(kFunctions[state.range(0)]);
    const PlotView view;
    CurvePoint points[PlotArea::kColumns];
    for (auto _ : state) {
        TreePass(view, *curves.f, points);
        TreePass(view, *curves.derivative, points);
        benchmark::DoNotOptimize(points);
    }
    state.SetLabel(kFunctions[state.range(0)]);
}

void RefreshWithPrograms(benchmark::State& state) {
    const Curves curves = Typed(kFunctions[state.range(0)]);
    const Program f(*curves.f);
    const Program derivative(*curves.derivative);
    const PlotView view;
    CurvePoint points[PlotArea::kColumns];
    for (auto _ : state) {
        TraceCurve(view, f, points);
        TraceCurve(view, derivative, points);
        benchmark::DoNotOptimize(points);
    }
    state.SetLabel(kFunctions[state.range(0)]);
}

} // namespace

BENCHMARK(RefreshWalkingTrees)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshWithPrograms)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
