// "Guardar gráfica..." and graficar's work: the plot of f and f' drawn for print at the window's
// 800 x 480 and saved as SVG (0) or PNG (1), without a run's picture and with the picture of
// Newton-Raphson on x^2+1 from 2, which finds no root and writes 149 rows.
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/RootFinding.h"
#include "print/HandoutPlot.h"
#include "print/ReportTable.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

ExprTree Typed(std::string text) {
    PrepareExpression(text);
    ExprTree tree = ParseExpression(text);
    SimplifyFully(*tree);
    return tree;
}

void SavePlot(benchmark::State& state) {
    const bool png = state.range(0) == 1;
    const bool withRun = state.range(1) == 1;
    const ExprTree f = Typed("x^2+1");
    const ExprTree fPrime = Differentiate(*f);
    const Program fProgram(*f);
    const Program fPrimeProgram(*fPrime);
    HandoutPlot plot;
    plot.x = {-3, 3};
    plot.y = PlotRange{-2, 10};
    plot.curves.push_back({&fProgram, kHandoutRed, "f(x) = x^2+1"});
    plot.curves.push_back({&fPrimeProgram, kHandoutBlue, "f'(x)"});
    if (withRun) {
        ReportTable report;
        SolveEquation(RootMethod::NewtonRaphson, true, &fProgram, &fPrimeProgram, 2, 2, "0.000001",
                      report);
        plot.iterations.f = FunctionOf(&fProgram);
        plot.iterations.overlay =
            BuildIterationOverlay(RootMethod::NewtonRaphson, 2, 2, report.rows, plot.iterations.f);
        plot.iterations.chosenRow = plot.iterations.overlay.rowCount - 1;
        plot.iterations.label = report.title;
        state.counters["rows"] = plot.iterations.overlay.rowCount;
    }
    const QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(png ? "plot.png" : "plot.svg").toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveHandoutPlot(path, QSize(800, 480), plot).saved);
}

} // namespace

BENCHMARK(SavePlot)
    ->ArgNames({"png", "run"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
