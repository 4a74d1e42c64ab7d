// Keeping the fitting window's work: a full 99 x 99 table of long numbers turned into its text
// and written to the data folder by rename.
#include "fit/FitWork.h"
#include "tool/WorkFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

FitWork FullTable() {
    FitWork work;
    // 99 rows of 99 texts, each 21 characters long: 9801 cells and 205,821 characters before any
    // separators.
    work.rows.assign(99, std::vector<std::string>(99, "-1234.567890123456789"));
    return work;
}

void BM_FullTableText(benchmark::State& state) {
    const FitWork work = FullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteFitWork(work));
}
BENCHMARK(BM_FullTableText)->Unit(benchmark::kMillisecond);

void BM_FullTableTextAndWrite(benchmark::State& state) {
    QTemporaryDir home;
    // Set before the WorkFile exists, so the table lands in a temporary directory and not in the
    // user's own data folder.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const FitWork work = FullTable();
    // The lambda holds work by reference, so work must be declared first and outlive file.
    WorkFile file("ajuste.txt", [&work] { return WriteFitWork(work); });
    for (auto _ : state)
        benchmark::DoNotOptimize(file.WriteNow());
}
BENCHMARK(BM_FullTableTextAndWrite)->Unit(benchmark::kMillisecond);

void BM_ReadBackFullTable(benchmark::State& state) {
    // The text is made once, ahead of the loop, so that only reading it back is timed.
    const std::string text = WriteFitWork(FullTable());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFitWork(text));
}
BENCHMARK(BM_ReadBackFullTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Nothing here paints, so the core application is enough and no display platform is chosen.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
