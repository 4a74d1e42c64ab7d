// EvaluateAt and the compiled Program against muparser on the same functions at the same
// points, one at a time and as a plot's 250-column sweep against muparser's bulk mode. Each
// muparser text is the real expression our grammar gives the typed text (degrees for the
// trigonometric functions); the setup checks that both agree before timing. Functions 0 to 3
// are flat sums of terms, 4 to 7 nested functions and powers, 8 to 11 functions 0 to 3 written
// with nesting.
//
// muparser's bulk mode spreads its points over OpenMP threads: run with OMP_NUM_THREADS=1 to
// compare one core with one core.

#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Program.h"
#include "expr/Simplifier.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <iterator>
#include <optional>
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
    {"sen(cos(x^2))+e^(cos(x/10))-ln(1+(x^2+1)^2)",
     "sin(cos(x^2*k)*k)+exp(cos(x/10*k))-ln(1+(x^2+1)^2)"},
    {"((x^2-1)^3+(2x+1)^4)^0.5-x^(x/10)", "((x^2-1)^3+(2*x+1)^4)^0.5-x^(x/10)"},
    {"(tan((ln(x+1))*10))/(1+e^(sen(x)))", "tan(ln(x+1)*10*k)/(1+exp(sin(x*k)))"},
    {"(log(1+((sen(x))^2+(cos(x))^2)^3))*e^(0-(x/5)^2)",
     "log10(1+(sin(x*k)^2+cos(x*k)^2)^3)*exp(0-(x/5)^2)"},
    // Functions 0 to 3 again, rewritten with nested products, powers and functions.
    {"((3x-2)x+5)x-7+(sen(2x))/2-(e^(x/20))^2+ln(x^2+1)",
     "((3*x-2)*x+5)*x-7+sin(2*x*k)/2-exp(x/20)^2+ln(x^2+1)"},
    {"((((x-4)x+3)x-2)x+1)x-1+2.5(x^0.25)^2-1.25/(x+1)+0.75x",
     "((((x-4)*x+3)*x-2)*x+1)*x-1+2.5*(x^0.25)^2-1.25/(x+1)+0.75*x"},
    {"tan(x/3)+(ln(x+10))/((ln(10))*(ln(x+2)))-1+2/(x^2+1)+1/e^x",
     "tan(x/3*k)+ln(x+10)/(ln(10)*ln(x+2))-1+2/(x^2+1)+1/exp(x)"},
    {"sen(x^2)+(1+cos(6x))/2-x^(3/(1+(x^2)^2))+pi*x-sen(x+30)",
     "sin(x^2*k)+(1+cos(6*x*k))/2-x^(3/(1+(x^2)^2))+_pi*x-sin((x+30)*k)"},
};

constexpr int kFunctionCount = static_cast<int>(std::size(kFunctions));
// The columns of one plot pass.
constexpr int kSweep = 250;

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

void Compiled(benchmark::State& state) {
    const Function& function = kFunctions[state.range(0)];
    std::string text = function.typed;
    if (PrepareExpression(text) != 0) {
        state.SkipWithError("text refused");
        return;
    }
    ExprTree tree = ParseExpression(text);
    const Program program(*tree);
    const std::vector<double> points = Points();
    for (auto _ : state) {
        for (double x : points)
            benchmark::DoNotOptimize(program.Evaluate(x));
    }
    state.SetItemsProcessed(state.iterations() * points.size());
    state.SetLabel(function.typed);
}

std::vector<double> SweepPoints() {
    std::vector<double> points = Points();
    points.resize(kSweep);
    return points;
}

void CompiledSweep(benchmark::State& state) {
    const Function& function = kFunctions[state.range(0)];
    std::string text = function.typed;
    PrepareExpression(text);
    ExprTree tree = ParseExpression(text);
    const Program program(*tree);
    const std::vector<double> xs = SweepPoints();
    std::vector<double> values(xs.size());
    std::vector<EvalResult> statuses(xs.size());
    for (auto _ : state) {
        program.EvaluateSweep(xs, values, statuses);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * xs.size());
}

void MuParserBulk(benchmark::State& state) {
    const Function& function = kFunctions[state.range(0)];
    std::vector<double> xs = SweepPoints();
    std::vector<double> results(xs.size());
    mu::Parser parser;
    parser.DefineVar("x", xs.data());
    parser.DefineConst("k", 0.017453292519943295);
    parser.SetExpr(function.real);
    for (auto _ : state) {
        parser.Eval(results.data(), static_cast<int>(xs.size()));
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(state.iterations() * xs.size());
}

// What a keystroke compiles: the simplified function and its simplified derivative, each
// program taking its tree. Copying the trees and freeing the programs stay outside the timing.
void CompileTyped(benchmark::State& state) {
    const Function& function = kFunctions[state.range(0)];
    std::string text = function.typed;
    PrepareExpression(text);
    ExprTree f = ParseExpression(text);
    SimplifyFully(*f);
    ExprTree derivative = Differentiate(*f);
    SimplifyFully(*derivative);
    ExprTree fCopy = CopyTree(*f);
    ExprTree derivativeCopy = CopyTree(*derivative);
    std::optional<Program> fProgram, derivativeProgram;
    for (auto _ : state) {
        fProgram.emplace(std::move(fCopy));
        derivativeProgram.emplace(std::move(derivativeCopy));
        benchmark::DoNotOptimize(fProgram->Size() + derivativeProgram->Size());
        state.PauseTiming();
        fProgram.reset();
        derivativeProgram.reset();
        fCopy = CopyTree(*f);
        derivativeCopy = CopyTree(*derivative);
        state.ResumeTiming();
    }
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
        if (EvalStatus != EvalResult::Ok ||
            std::fabs(theirs - ours) > 1e-9 * (1 + std::fabs(ours))) {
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

BENCHMARK(Quentar)->DenseRange(0, kFunctionCount - 1);
BENCHMARK(Compiled)->DenseRange(0, kFunctionCount - 1);
BENCHMARK(MuParser)->DenseRange(0, kFunctionCount - 1);
BENCHMARK(CompiledSweep)->DenseRange(0, kFunctionCount - 1);
BENCHMARK(MuParserBulk)->DenseRange(0, kFunctionCount - 1);
BENCHMARK(CompileTyped)->DenseRange(0, kFunctionCount - 1);
