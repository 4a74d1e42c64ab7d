// A run's picture over the solver's plot, on the offscreen platform with the real skins: a
// 150-row run solved and drawn, the window painted with and without the picture, one more row
// chosen in the report to the finished frame with its worked step, and the picture laid out
// alone.
#include "platform/ReportList.h"
#include "solver/OverlayPixels.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchSolver : public CSolverDlg {
  public:
    BenchSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnLButtonDown;
    using CSolverDlg::OnLButtonUp;
    using CSolverDlg::OnMouseMove;
};

std::unique_ptr<BenchSolver> sharedWindow;

// A tolerance x^2+1 never meets (it has no root); 0 itself is refused before the run.
constexpr const char* kTinyTolerance = "0.000000001";

QLineEdit& Edit(BenchSolver& solver, SolverControl id) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
}

// Expanded, with Newton-Raphson on x^2+1 from 2: no root, so the run writes its 149 rows, which
// wander over the whole view.
BenchSolver& Window() {
    if (!sharedWindow) {
        sharedWindow = std::make_unique<BenchSolver>();
        sharedWindow->show();
        const Rect& r = SolverSkin::kStrips[SolverSkin::ExpandStrip].window;
        const int x = (r.left + r.right - 1) / 2;
        const int y = (r.top + r.bottom - 1) / 2;
        sharedWindow->OnMouseMove(0, x, y);
        sharedWindow->OnLButtonDown(MK_LBUTTON, x, y);
        sharedWindow->OnLButtonUp(0, x, y);
        Edit(*sharedWindow, IDC_FUNCTION).setText("x^2+1");
        Edit(*sharedWindow, IDC_FIRST_LIMIT).setText("2");
        Edit(*sharedWindow, IDC_SECOND_LIMIT).setText("2");
        Edit(*sharedWindow, IDC_TOLERANCE).setText(kTinyTolerance);
    }
    return *sharedWindow;
}

// The run, its report, its picture and the plot refresh that draws it.
void SolveWithPicture(benchmark::State& state) {
    BenchSolver& solver = Window();
    for (auto _ : state)
        solver.Solve();
    state.counters["rows"] = static_cast<double>(
        FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT).Lines().size() - 4);
}

// The window painted whole (plot refresh with f, f' and the band, formula panel, buttons), with
// the 149-row picture (1) or without a picture (0).
void RepaintWindow(benchmark::State& state) {
    BenchSolver& solver = Window();
    solver.Solve();
    if (state.range(0) == 0)
        Edit(solver, IDC_TOLERANCE).setText("0.00000001");
    for (auto _ : state) {
        solver.RedrawWindow();
        solver.repaint();
    }
    Edit(solver, IDC_TOLERANCE).setText(kTinyTolerance);
}

// Up or Down in the report: the plot redrawn with the steps up to the new row, the row's worked
// step worked out and drawn under f' in the formula panel, the list and the window painted.
void ChooseNextRow(benchmark::State& state) {
    BenchSolver& solver = Window();
    solver.Solve();
    ReportList& report = FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
    bool up = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&report, &key);
        up = !up;
        report.repaint();
        solver.repaint();
    }
    state.counters["step bytes"] = static_cast<double>(solver.ChosenStep().size());
}

// The picture of the 149 rows laid out in pixels for the default view, without drawing.
void LayOutWholeRun(benchmark::State& state) {
    std::vector<ReportRow> rows;
    double x = 2;
    for (int i = 0; i < 149; ++i) {
        x = x - (x * x + 1) / (2 * x);
        rows.push_back(ReportRow{.iteration = i + 1, .values = {x, 1.0}, .digits = 10, .line = {}});
    }
    const FunctionOfX f = [](double v) { return v * v + 1; };
    const IterationOverlay overlay =
        BuildIterationOverlay(RootMethod::NewtonRaphson, 2, 2, rows, f);
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutOverlay(overlay, PlotView{}, overlay.rowCount - 1, f));
}

} // namespace

BENCHMARK(SolveWithPicture);
BENCHMARK(RepaintWindow)->ArgName("picture")->Arg(0)->Arg(1);
BENCHMARK(ChooseNextRow);
BENCHMARK(LayOutWholeRun);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The skins are drawn beside the programs.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedWindow.reset();
    return 0;
}
