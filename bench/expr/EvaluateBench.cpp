// EvaluateAt against muparser on the same functions at the same points. Each muparser text is
// the real expression our grammar gives the typed text (degrees for the trigonometric
// functions); the setup checks that both agree before timing.

#include "expr/Evaluator.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Function {
    const char* typed;
    const char* real; // muparser form; k is pi/180
};

const Function kFunctions[] = {
    {"3x^3-2x^2+5x-7+(sen x)(cos x)-e^(x/10)+ln(x^2+1)",
     "3*x^3-2*x^2+5*x-7+sin(x*k)*cos(x*k)-exp(x/10)+ln(x^2+1)"},
    {"x^5-4x^4+3x^3-2x^2+x-1+2.5x^0.5-1.25/(x+1)+0.75x",
     "x^5-4*x^4+3*x^3-2*x^2+x-1+2.5*x^0.5-1.25/(x+1)+0.75*x"},
    {"tan(x/3)+(log(x+10))/(ln(x+2))-(x^2-1)/(x^2+1)+e^-x",
     "tan(x/3*k)+log10(x+10)/ln(x+2)-(x^2-1)/(x^2+1)+exp(-x)"},
    {"sen(x^2)+(cos(3x))^2-x^3/(1+x^4)+pi*x-sen(x+30)",
     "sin(x^2*k)+cos(3*x*k)^2-x^(3/(1+x^4))+_pi*x-sin((x+30)*k)"},
};

std::vector<double> Points() {
    std::vector<double> points;
    for (int i = 0; i < 1000; ++i)
        points.push_back(0.1 + i * 0.0131);
    return points;
}

void Quentar(benchmark::State& state) {
    const Function& function = kFunctions[state.range(0)];
    std::string text = function.typed;
    if (PrepareExpression(text) != 0) {
        state.SkipWithError("text refused");
        return;
    }
    ExprTree tree = ParseExpression(text);
    const std::vector<double> points = Points();
    for (auto _ : state) {
        for (double x : points)
            benchmark::DoNotOptimize(EvaluateAt(*tree, x));
    }
    state.SetItemsProcessed(state.iterations() * points.size());
    state.SetLabel(function.typed);
}

void MuParser(benchmark::State& state) {
    const Function& function = kFunctions[state.range(0)];
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineConst("k", 0.017453292519943295);
    parser.SetExpr(function.real);

    std::string text = function.typed;
    PrepareExpression(text);
    ExprTree tree = ParseExpression(text);
    const std::vector<double> points = Points();
    for (double point : points) {
        x = point;
        const double theirs = parser.Eval();
        const double ours = EvaluateAt(*tree, point);
        if (EvalStatus != EVAL_OK || std::fabs(theirs - ours) > 1e-9 * (1 + std::fabs(ours))) {
            state.SkipWithError("the two evaluations disagree");
            return;
        }
    }
    for (auto _ : state) {
        for (double point : points) {
            x = point;
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(state.iterations() * points.size());
    state.SetLabel(function.real);
}

} // namespace

BENCHMARK(Quentar)->DenseRange(0, 3);
BENCHMARK(MuParser)->DenseRange(0, 3);
