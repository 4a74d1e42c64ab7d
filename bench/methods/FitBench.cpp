// The table methods on the largest tables the grid holds; a run must stay far below a frame.
#include "methods/FitMethods.h"
#include "methods/MatrixSteps.h"
#include "methods/PolynomialText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

// A diagonally dominant n x n matrix, with a right-hand side when augmented.
void FillSystem(DataMatrix& data, int n, bool augmented) {
    data.Clear();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            data.Set(c, r, r == c ? 2.0 * n : std::sin(r * 7.0 + c * 3.0));
        if (augmented)
            data.Set(n, r, r + 1.0);
    }
}

// The texts of the grid's cells are part of the method's cost.
void RunOnFreshTable(benchmark::State& state, TableMethod method, int n, bool augmented) {
    FitState fit;
    fit.m_method = method;
    bool refused = false;
    for (auto _ : state) {
        state.PauseTiming();
        FillSystem(fit.m_data, n, augmented);
        state.ResumeTiming();
        const TableRun run = RunTableMethod(fit);
        refused = refused || run.Beeps();
        benchmark::DoNotOptimize(run.cells.data());
    }
    if (refused)
        state.SkipWithError("method refused the table");
}

void BM_GaussJordan98(benchmark::State& state) {
    RunOnFreshTable(state, TableMethod::GaussJordan, 98, true);
}

void BM_MatrixInverse49(benchmark::State& state) {
    RunOnFreshTable(state, TableMethod::MatrixInverse, 49, false);
}

// Degree 10 on 99 points: the power sums, the normal equations and the text.
void BM_PolynomialRegression10(benchmark::State& state) {
    DataMatrix points;
    for (int i = 0; i < 99; ++i) {
        const double x = -1.0 + i / 49.0;
        points.Set(0, i, x);
        points.Set(1, i, std::cos(3 * x) + 0.01 * i);
    }
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string text = PolynomialRegressionText(points, 10);
        length = text.size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["chars"] = static_cast<double>(length);
}

// The same run through RunTableMethod, with the hand-over to the engine (validate, parse,
// simplify).
void BM_PolynomialRegression10WithEngine(benchmark::State& state) {
    FitState fit;
    fit.m_method = TableMethod::PolynomialRegression;
    fit.m_degree = 10;
    for (int i = 0; i < 99; ++i) {
        const double x = -1.0 + i / 49.0;
        fit.m_data.Set(0, i, x);
        fit.m_data.Set(1, i, std::cos(3 * x) + 0.01 * i);
    }
    bool refused = false;
    for (auto _ : state)
        refused = RunTableMethod(fit).Beeps() || refused;
    if (refused)
        state.SkipWithError("engine refused the polynomial");
}

} // namespace

BENCHMARK(BM_GaussJordan98)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatrixInverse49)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PolynomialRegression10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PolynomialRegression10WithEngine)->Unit(benchmark::kMicrosecond);

namespace {

// The reduction alone, without writing the 98 x 99 cells back to the grid.
void BM_ReduceOnly98(benchmark::State& state) {
    DataMatrix data;
    for (auto _ : state) {
        state.PauseTiming();
        FillSystem(data, 98, true);
        state.ResumeTiming();
        GaussJordanReduce(data, 98);
        benchmark::DoNotOptimize(data.Get(98, 0));
    }
}

} // namespace
BENCHMARK(BM_ReduceOnly98)->Unit(benchmark::kMicrosecond);
