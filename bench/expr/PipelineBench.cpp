// The keystroke pipeline of the solver's function field: prepare, parse, simplify to the end,
// derive, simplify to the end. Typical functions of up to 50 characters, and the slowest texts
// of at most 50 characters found (towers of powers, whose derivative grows with the square of
// the height; nested quotients; nested functions).

#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Pipeline(benchmark::State& state, const char* typed) {
    for (auto _ : state) {
        std::string text = typed;
        if (PrepareExpression(text) != 0) {
            state.SkipWithError("text refused");
            return;
        }
        ExprTree f = ParseExpression(text);
        SimplifyFully(*f);
        ExprTree d = Differentiate(*f);
        SimplifyFully(*d);
        benchmark::DoNotOptimize(d);
    }
}

} // namespace

BENCHMARK_CAPTURE(Pipeline, typical_polynomial, "3x^4-2.5x^3+x^2/7-4x+12.75-ln(x^2+1)+e^(-x/3)");
BENCHMARK_CAPTURE(Pipeline, typical_mixed, "x^3-2x^2+5x-7+sen(x)*cos(x)-e^(2x)/(x^2+1)");
BENCHMARK_CAPTURE(Pipeline, typical_trig, "sen(2x)*e^(0.5x)-cos(x/3)+tan(x+45)/(x^2+4)");
BENCHMARK_CAPTURE(Pipeline, typical_quotient, "(x^2-4)/(x+3)*log(x+10)-x^0.5+2^x-pi*x");
BENCHMARK_CAPTURE(Pipeline, worst_tower_of_products,
                  "xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^xx^x");
BENCHMARK_CAPTURE(Pipeline, worst_tower, "x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x");
BENCHMARK_CAPTURE(Pipeline, worst_tower_of_numbers,
                  "2^x^2^x^2^x^2^x^2^x^2^x^2^x^2^x^2^x^2^x^2^x^2^x^2");
BENCHMARK_CAPTURE(Pipeline, worst_tower_of_twos,
                  "2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^x");
BENCHMARK_CAPTURE(Pipeline, nested_powers, "(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^(x^x)^x");
BENCHMARK_CAPTURE(Pipeline, nested_quotients, "((x/2)/(x/3))/((x/5)/(x/7))/((x/9)/(x/4))");
BENCHMARK_CAPTURE(Pipeline, nested_functions, "sen(cos(tan(sen(cos(tan(sen(cos(tan(ln(x))))))))))");
