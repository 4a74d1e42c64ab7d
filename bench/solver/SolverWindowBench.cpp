// The solver window where users feel its speed, on the offscreen platform with the real skins
// (drawn beside the program): one keystroke to the finished frame, one pan or zoom drag step,
// and one step of the stepped resize with its repaint.
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QDir>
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

// One expanded window for all runs; main closes it before the application ends.
std::unique_ptr<BenchSolver> sharedWindow;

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
        FindControl<QLineEdit>(*sharedWindow, SolverSkin::kControls, IDC_SECOND_LIMIT).setText("3");
    }
    return *sharedWindow;
}

void Keystroke(benchmark::State& state, const char* text) {
    BenchSolver& solver = Window();
    QLineEdit& function = FindControl<QLineEdit>(solver, SolverSkin::kControls, IDC_FUNCTION);
    const QString typed = QString::fromUtf8(text);
    // Each keystroke changes the text: the last character comes and goes. With repaint 1 the
    // whole window is also painted to its screen image at once, as a slow screen would force.
    const QString shorter = typed.left(typed.size() - 1);
    bool whole = false;
    for (auto _ : state) {
        whole = !whole;
        function.setText(whole ? typed : shorter);
        if (state.range(0) == 1)
            solver.repaint();
    }
}

void PlotDragStep(benchmark::State& state, PlotTool tool) {
    BenchSolver& solver = Window();
    FindControl<QLineEdit>(solver, SolverSkin::kControls, IDC_FUNCTION)
        .setText("x^3-2x-5+sen(20x)");
    const int toolStrip = tool == PlotTool::Pan ? SolverSkin::PanStrip : SolverSkin::ZoomStrip;
    const Rect& r = SolverSkin::kStrips[toolStrip].window;
    const int tx = (r.left + r.right - 1) / 2;
    const int ty = (r.top + r.bottom - 1) / 2;
    solver.OnMouseMove(0, tx, ty);
    solver.OnLButtonDown(MK_LBUTTON, tx, ty);
    solver.OnLButtonUp(0, tx, ty);
    solver.OnMouseMove(0, 465, 115);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(465, 115),
                      solver.mapToGlobal(QPointF(465, 115)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&solver, &press);
    int dx = 10;
    for (auto _ : state) {
        dx = -dx;
        const QPointF at(465 + (dx > 0 ? 10 : 0), 115);
        QMouseEvent move(QEvent::MouseMove, at, solver.mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&solver, &move);
        solver.repaint();
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(465, 115),
                        solver.mapToGlobal(QPointF(465, 115)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&solver, &release);
}

void OneResizeStep(benchmark::State& state) {
    BenchSolver& solver = Window();
    FindControl<QLineEdit>(solver, SolverSkin::kControls, IDC_FUNCTION)
        .setText("x^3-2x-5+sen(20x)");
    const QPoint corner = solver.WindowRect().topLeft();
    int width = 600;
    for (auto _ : state) {
        width = width == 600 ? 599 : 600;
        solver.MoveWindow(QRect(corner, QSize(width, 400)), true);
    }
}

} // namespace

BENCHMARK_CAPTURE(Keystroke, typical_polynomial, "x^3-2x-5")->ArgName("repaint")->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(Keystroke, typical_mixed, "x^3-2x^2+5x-7+sen(x)*cos(x)-e^(2x)/(x^2+1)")
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1);
BENCHMARK_CAPTURE(Keystroke, worst_tower_of_twos,
                  "2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^x")
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1);
BENCHMARK_CAPTURE(Keystroke, worst_tower, "x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x^x")
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1);
// 50-character texts whose formulas need a smaller height: a long sum and a continued fraction
// (f' too large for the panel at every height).
BENCHMARK_CAPTURE(Keystroke, worst_long_sum, "9x^8+8x^7+7x^6+6x^5+5x^4+4x^3+3x^2+2x+1-sen(x)")
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1);
BENCHMARK_CAPTURE(Keystroke, worst_continued_fraction,
                  "1/(1+1/(1+1/(1+1/(1+1/(1+1/(1+1/(1+1/(1+x))))))))")
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1);
BENCHMARK_CAPTURE(PlotDragStep, pan, PlotTool::Pan);
BENCHMARK_CAPTURE(PlotDragStep, zoom, PlotTool::Zoom);
BENCHMARK(OneResizeStep);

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
