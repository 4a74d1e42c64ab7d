// "Guardar hoja PDF..." and resolver --formato pdf: the worksheet of Newton-Raphson on x^2+1 from
// 2, which finds no root and writes 149 rows over four pages, with the plot of f, f' and the
// run's whole picture, drawn and written to a file.
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/RootFinding.h"
#include "print/PlotGeometry.h"
#include "print/WorksheetContent.h"
#include "print/WorksheetPdf.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Taken by value because PrepareExpression works on the text in place before it is parsed. Its
// result is not checked here, so pass only texts it accepts.
ExprTree Typed(std::string text) {
    PrepareExpression(text);
    ExprTree tree = ParseExpression(text);
    SimplifyFully(*tree);
    return tree;
}

void SaveWorksheet(benchmark::State& state) {
    const ExprTree f = Typed("x^2+1");
    const ExprTree fPrime = Differentiate(*f);
    // The plot is given the addresses of both programs, so they must outlive it.
    const Program fProgram(*f);
    const Program fPrimeProgram(*fPrime);
    ReportTable report;
    // Fills the report that the overlay, label and sheet read below. From 2 the steps go to 2 -
    // 5/4 = 0.75, then to about -0.29, and never settle because x^2+1 has no real root.
    SolveEquation(RootMethod::NewtonRaphson, true, &fProgram, &fPrimeProgram, 2, 2, "0.000001",
                  report);
    HandoutPlot plot;
    plot.curves.push_back({&fProgram, kHandoutRed, "f(x)"});
    plot.curves.push_back({&fPrimeProgram, kHandoutBlue, "f'(x)"});
    plot.iterations.f = FunctionOf(&fProgram);
    plot.iterations.overlay =
        BuildIterationOverlay(RootMethod::NewtonRaphson, 2, 2, report.rows, plot.iterations.f);
    // Rows count from zero: the last of 149 is 148.
    plot.iterations.chosenRow = plot.iterations.overlay.rowCount - 1;
    plot.iterations.label = report.title;
    // Needs the finished overlay, since the range is worked out from it.
    plot.x = ConstructionRange(plot.iterations.overlay, 2, 2);
    state.counters["rows"] = static_cast<double>(report.rows.size());
    const QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("hoja.pdf").toStdString();
    for (auto _ : state) {
        // Building the sheet is timed together with the PDF, while the solver's run above is not.
        // Each pass writes to the same path.
        const HandoutSheet sheet =
            RootFindingSheet(report, f.get(), fPrime.get(),
                             RunSettings(RootMethod::NewtonRaphson, "2", nullptr, "0.000001"));
        benchmark::DoNotOptimize(SaveWorksheetPdf(path, sheet, plot).saved);
    }
}

} // namespace

BENCHMARK(SaveWorksheet)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt reads this while the application is constructed, so it must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
