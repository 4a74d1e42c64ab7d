// The solver's keys against the mouse actions they stand for, each to the finished frame
// (offscreen, real skins): choosing a method by Alt+digit or by a click on its button, and a
// pan step by an arrow key on the focused plot or by a mouse move with the pan tool; and F7,
// which has no mouse twin but a menu entry: f and f' compiled again in the other angle unit,
// the plot, the readout and the formula panel redrawn.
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

std::unique_ptr<CSolverDlg> sharedWindow;

void SendMouse(CSolverDlg& solver, QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&solver, &event);
}

void Click(CSolverDlg& solver, QPoint at) {
    SendMouse(solver, QEvent::MouseMove, at, Qt::NoButton);
    SendMouse(solver, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(solver, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
}

void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
    QApplication::sendEvent(&target, &press);
}

QPoint CentreOf(SolverSkin::StripIndex i) {
    const Rect& r = SolverSkin::kStrips[i].window;
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

// One expanded window with a function, limits and the pan tool.
CSolverDlg& Window() {
    if (!sharedWindow) {
        sharedWindow = std::make_unique<CSolverDlg>(nullptr);
        sharedWindow->show();
        Click(*sharedWindow, CentreOf(SolverSkin::ExpandStrip));
        FindControl<QLineEdit>(*sharedWindow, SolverSkin::kControls, IDC_FUNCTION)
            .setText("x^3-2x-5+sen(20x)");
        FindControl<QLineEdit>(*sharedWindow, SolverSkin::kControls, IDC_SECOND_LIMIT).setText("3");
        Click(*sharedWindow, CentreOf(SolverSkin::PanStrip));
    }
    return *sharedWindow;
}

QWidget& FunctionField(CSolverDlg& solver) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, IDC_FUNCTION);
}

QWidget& PlotStandIn(CSolverDlg& solver) {
    return *solver.findChild<QWidget*>(QStringLiteral("plot"));
}

// Bisection and secant in turn, so every run changes the method.
void MethodByAltKey(benchmark::State& state) {
    CSolverDlg& solver = Window();
    bool bisection = false;
    for (auto _ : state) {
        bisection = !bisection;
        SendKey(FunctionField(solver), bisection ? Qt::Key_3 : Qt::Key_2, Qt::AltModifier);
        solver.repaint();
    }
}

void MethodByClick(benchmark::State& state) {
    CSolverDlg& solver = Window();
    bool bisection = false;
    for (auto _ : state) {
        bisection = !bisection;
        Click(solver, CentreOf(bisection ? SolverSkin::BisectionStrip : SolverSkin::SecantStrip));
        solver.repaint();
    }
}

void PanByArrowKey(benchmark::State& state) {
    CSolverDlg& solver = Window();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        SendKey(PlotStandIn(solver), right ? Qt::Key_Right : Qt::Key_Left);
        solver.repaint();
    }
}

void PanByMouseStep(benchmark::State& state) {
    CSolverDlg& solver = Window();
    const QPoint centre(465, 115);
    SendMouse(solver, QEvent::MouseMove, centre, Qt::NoButton);
    SendMouse(solver, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    bool left = false;
    for (auto _ : state) {
        left = !left;
        SendMouse(solver, QEvent::MouseMove, centre + QPoint(left ? -10 : 0, 0), Qt::LeftButton);
        solver.repaint();
    }
    SendMouse(solver, QEvent::MouseButtonRelease, centre, Qt::NoButton, Qt::LeftButton);
}

// A whole mouse pan of one step: press, move, release, which ends in the same finished frame as
// the arrow key (f and f' connected, the band and the run's picture), where a drag step shows f
// alone as dots.
void PanByMouseDrag(benchmark::State& state) {
    CSolverDlg& solver = Window();
    const QPoint centre(465, 115);
    bool left = false;
    for (auto _ : state) {
        left = !left;
        const QPoint to = centre + QPoint(left ? -10 : 10, 0);
        SendMouse(solver, QEvent::MouseMove, centre, Qt::NoButton);
        SendMouse(solver, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        SendMouse(solver, QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(solver, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
        solver.repaint();
    }
}

} // namespace

// Degrees and radians in turn.
void AngleUnitByF7(benchmark::State& state) {
    CSolverDlg& solver = Window();
    for (auto _ : state) {
        SendKey(FunctionField(solver), Qt::Key_F7);
        solver.repaint();
    }
}

BENCHMARK(MethodByAltKey);
BENCHMARK(MethodByClick);
BENCHMARK(PanByArrowKey);
BENCHMARK(PanByMouseStep);
BENCHMARK(PanByMouseDrag);
BENCHMARK(AngleUnitByF7);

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
