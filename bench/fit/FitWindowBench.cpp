// The curve-fitting window where users feel it: a typed key, a large method run with the grid
// repainted, a page of scrolling, a repaint where every number must be rounded to fit, a
// regression with the plot redrawn, a large paste, a pan step over a full plot.
#include "fit/CellEdit.h"
#include "fit/FitDlg.h"
#include "fit/FlexGrid.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/WindowProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CFitDlg> OpenWindow() {
    QDir::setCurrent(QUENTAR_SKIN_DIR);
    auto dlg = std::make_unique<CFitDlg>(nullptr);
    dlg->show();
    QApplication::processEvents();
    return dlg;
}

CMSFlexGrid& Grid(CFitDlg& dlg) {
    return FindControl<CMSFlexGrid>(dlg, FitSkin::kControls, IDC_GRID);
}

// The grid's picture as it reaches the screen.
void RepaintGrid(CFitDlg& dlg) {
    CMSFlexGrid& grid = Grid(dlg);
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    benchmark::DoNotOptimize(image.bits());
}

void Key(QWidget* to, int key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &event);
}

void BM_TypedKey(benchmark::State& state) {
    auto dlg = OpenWindow();
    Grid(*dlg).setFocus();
    Key(&Grid(*dlg), Qt::Key_1, "1");
    CCellEdit& editor = FindControl<CCellEdit>(*dlg, "cell editor");
    for (auto _ : state) {
        Key(&editor, Qt::Key_2, "2");
        QApplication::processEvents();
    }
}

void BM_GaussJordan98WithGrid(benchmark::State& state) {
    auto dlg = OpenWindow();
    WindowProbe::State(*dlg).m_method = TableMethod::GaussJordan;
    for (auto _ : state) {
        state.PauseTiming();
        DataMatrix& data = WindowProbe::State(*dlg).m_data;
        data.Clear();
        for (int r = 0; r < 98; ++r) {
            for (int c = 0; c < 98; ++c)
                data.Set(c, r, r == c ? 196.0 : std::sin(r * 7.0 + c * 3.0));
            data.Set(98, r, r + 1.0);
        }
        state.ResumeTiming();
        dlg->RunMethod();
        RepaintGrid(*dlg);
    }
}

void BM_GridPageScroll(benchmark::State& state) {
    auto dlg = OpenWindow();
    for (int r = 1; r < 100; ++r)
        for (int c = 1; c < 100; ++c)
            Grid(*dlg).SetTextMatrix(r, c, "-0.1234567890123");
    int top = 1;
    for (auto _ : state) {
        top = top + 8 > GridModel::kMaxTopRow ? 1 : top + 8;
        Grid(*dlg).SetTopRow(top);
        RepaintGrid(*dlg);
    }
}

// Every cell holds a long negative number of its own, so each one shown is rounded to fit.
void BM_GridRepaintEveryCellRounded(benchmark::State& state) {
    auto dlg = OpenWindow();
    for (int r = 1; r < 100; ++r)
        for (int c = 1; c < 100; ++c)
            Grid(*dlg).SetTextMatrix(
                r, c, "-" + std::to_string(r) + "." + std::to_string(1234567 + 7 * c) + "89");
    for (auto _ : state)
        RepaintGrid(*dlg);
}

void BM_Regression10With99PointsAndPlot(benchmark::State& state) {
    auto dlg = OpenWindow();
    FitState& fit = WindowProbe::State(*dlg);
    fit.m_method = TableMethod::PolynomialRegression;
    for (int i = 0; i < 99; ++i) {
        const double x = -1.0 + i / 49.0;
        fit.m_data.Set(0, i, x);
        fit.m_data.Set(1, i, std::cos(3 * x) + 0.01 * i + 0.5);
    }
    QLineEdit& degree = FindControl<QLineEdit>(*dlg, FitSkin::kControls, IDC_DEGREE);
    for (auto _ : state) {
        degree.setText("10");
        dlg->RunMethod();
    }
}

// One pan step with the hand over a plot full of what it shows: the numbered axes, a fitted
// curve and the table's 99 points, from the mouse's move to the plot painted on the screen
// image.
void BM_PanStepWithTicksAndPoints(benchmark::State& state) {
    auto dlg = OpenWindow();
    FitState& fit = WindowProbe::State(*dlg);
    fit.m_method = TableMethod::PolynomialRegression;
    for (int i = 0; i < 99; ++i) {
        const double x = -40.0 + i * 0.8;
        fit.m_data.Set(0, i, x);
        fit.m_data.Set(1, i, -0.0004 * x * x * x + 0.3 * x - 20.0 * std::sin(x / 7));
    }
    FindControl<QLineEdit>(*dlg, FitSkin::kControls, IDC_DEGREE).setText("5");
    dlg->RunMethod();
    const auto send = [&dlg](QEvent::Type type, QPoint at, Qt::MouseButton button,
                             Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(dlg->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &event);
    };
    const Rect& r = FitSkin::kStrips[FitSkin::PanStrip].window;
    const QPoint hand((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
    send(QEvent::MouseMove, hand, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, hand, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, hand, Qt::LeftButton, Qt::NoButton);
    const QPoint start(465, 115);
    const QRect plotArea(PlotArea::kLeft, PlotArea::kTop, PlotArea::kRight - PlotArea::kLeft + 1,
                         PlotArea::kBottom - PlotArea::kTop + 1);
    send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int dx = 10;
    for (auto _ : state) {
        dx = -dx;
        send(QEvent::MouseMove, start + QPoint(dx > 0 ? 10 : 0, 0), Qt::NoButton, Qt::LeftButton);
        // What the step touched reaches the screen: the plot area, as its update asks.
        dlg->repaint(plotArea);
    }
    send(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
}

void BM_Paste99x99(benchmark::State& state) {
    auto dlg = OpenWindow();
    std::string text;
    for (int r = 0; r < 99; ++r) {
        for (int c = 0; c < 99; ++c)
            text += (c ? "\t" : "") + std::to_string(r * 0.5 + c);
        text += "\n";
    }
    QApplication::clipboard()->setText(QString::fromStdString(text));
    for (auto _ : state) {
        Grid(*dlg).SetCurrentCell(1, 1);
        dlg->OnCommand(ID_PEGAR);
        RepaintGrid(*dlg);
    }
}

BENCHMARK(BM_TypedKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GaussJordan98WithGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPageScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaintEveryCellRounded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regression10With99PointsAndPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste99x99)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStepWithTicksAndPoints)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
