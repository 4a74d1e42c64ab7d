// The fitting window's keys against the mouse actions they stand for, each to the finished frame
// (offscreen, real skins, four points fitted by regression so the plot has a curve): choosing a
// method by Alt+digit or by a click on its button, and a pan step by an arrow key on the focused
// plot or by a whole mouse drag with the pan tool.
#include "fit/FitDlg.h"
#include "tests/platform/WindowProbe.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<CFitDlg> sharedWindow;

void SendMouse(CFitDlg& dlg, QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(dlg.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&dlg, &event);
}

void Click(CFitDlg& dlg, QPoint at) {
    SendMouse(dlg, QEvent::MouseMove, at, Qt::NoButton);
    SendMouse(dlg, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(dlg, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
}

void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
    QApplication::sendEvent(&target, &press);
}

QPoint CentreOf(FitSkin::StripIndex i) {
    const Rect& r = FitSkin::kStrips[i].window;
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

CFitDlg& Window() {
    if (!sharedWindow) {
        QDir::setCurrent(QUENTAR_SKIN_DIR);
        sharedWindow = std::make_unique<CFitDlg>(nullptr);
        sharedWindow->show();
        FitState& fit = WindowProbe::State(*sharedWindow);
        fit.m_method = TableMethod::PolynomialRegression;
        const double points[4][2] = {{1, 1}, {2, 4}, {-2, 4}, {3, 9}};
        for (int i = 0; i < 4; ++i) {
            fit.m_data.Set(0, i, points[i][0]);
            fit.m_data.Set(1, i, points[i][1]);
        }
        sharedWindow->RunMethod();
        Click(*sharedWindow, CentreOf(FitSkin::PanStrip));
        QApplication::processEvents();
    }
    return *sharedWindow;
}

QWidget& PlotStandIn(CFitDlg& dlg) {
    return *dlg.findChild<QWidget*>(QStringLiteral("plot"));
}

// Lagrange and the line in turn, so every run changes the method; the lock after a fit only
// refuses a run, never a choice.
void MethodByAltKey(benchmark::State& state) {
    CFitDlg& dlg = Window();
    bool lagrange = false;
    for (auto _ : state) {
        lagrange = !lagrange;
        SendKey(PlotStandIn(dlg), lagrange ? Qt::Key_7 : Qt::Key_5, Qt::AltModifier);
        dlg.repaint();
    }
}

void MethodByClick(benchmark::State& state) {
    CFitDlg& dlg = Window();
    bool lagrange = false;
    for (auto _ : state) {
        lagrange = !lagrange;
        Click(dlg, CentreOf(lagrange ? FitSkin::LagrangeStrip : FitSkin::LineStrip));
        dlg.repaint();
    }
}

void PanByArrowKey(benchmark::State& state) {
    CFitDlg& dlg = Window();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        SendKey(PlotStandIn(dlg), right ? Qt::Key_Right : Qt::Key_Left);
        dlg.repaint();
    }
}

void PanByMouseDrag(benchmark::State& state) {
    CFitDlg& dlg = Window();
    const QPoint centre(465, 115);
    bool left = false;
    for (auto _ : state) {
        left = !left;
        const QPoint to = centre + QPoint(left ? -10 : 10, 0);
        SendMouse(dlg, QEvent::MouseMove, centre, Qt::NoButton);
        SendMouse(dlg, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        SendMouse(dlg, QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(dlg, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
        dlg.repaint();
    }
}

} // namespace

BENCHMARK(MethodByAltKey);
BENCHMARK(MethodByClick);
BENCHMARK(PanByArrowKey);
BENCHMARK(PanByMouseDrag);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedWindow.reset();
    return 0;
}
