// A run's picture over the solver's plot: drawn after a run, redrawn by the view and kept by
// collapsing and expanding, gone after any edit, and stepped through from the report's rows.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "solver/OverlayColours.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

class TestSolver : public CSolverDlg {
  public:
    TestSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

QPoint CentreOf(const Rect& r) {
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

bool IsOverlayColour(QRgb c) {
    return c == kOverlayLine || c == kOverlayChosenLine || c == kOverlayIterate ||
           c == kOverlayChosenIterate;
}

class RunOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver.show();
        solver.OnActivate(Activation::Active);
        Click(solver, CentreOf(SolverSkin::kStrips[SolverSkin::ExpandStrip].window));
        ASSERT_EQ(solver.size(), QSize(600, 400));
    }

    QLineEdit& Edit(SolverControl id) {
        return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
    }
    ReportList& Report() {
        return FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
    }
    static void Click(QWidget& target, QPoint at) {
        for (QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(&target, &event);
        }
    }
    void ClickStrip(SolverSkin::StripIndex strip) {
        Click(solver, CentreOf(SolverSkin::kStrips[strip].window));
    }
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&Report(), &press);
    }
    // Newton-Raphson on x^2-2; both limits alike, so no band inverts the picture's colours.
    void SolveNewton(const char* start = "1") {
        Edit(IDC_FUNCTION).setText("x^2-2");
        Edit(IDC_FIRST_LIMIT).setText(start);
        Edit(IDC_SECOND_LIMIT).setText(start);
        solver.Solve();
    }
    void ZoomInAtCentre(int clicks) {
        ClickStrip(SolverSkin::ZoomStrip);
        for (int i = 0; i < clicks; ++i)
            Click(solver, QPoint(PlotArea::kCentreX, PlotArea::kCentreY));
        ClickStrip(SolverSkin::IntervalStrip);
    }

    int OverlayPixels() const {
        int n = 0;
        for (int y = PlotArea::kTop; y <= PlotArea::kBottom; ++y)
            for (int x = PlotArea::kLeft; x <= PlotArea::kRight; ++x)
                n += IsOverlayColour(solver.Surface().pixel(x, y));
        return n;
    }
    // The frame is whole and nothing of the picture lies on it or just outside it.
    void ExpectNothingOutsideThePlot() const {
        const QImage& s = solver.Surface();
        for (int x = PlotArea::kLeft; x <= PlotArea::kRight; ++x)
            for (int y : {PlotArea::kTop, PlotArea::kBottom}) {
                EXPECT_EQ(s.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
                EXPECT_FALSE(IsOverlayColour(s.pixel(x, y + (y == PlotArea::kTop ? -1 : 1))));
            }
        for (int y = PlotArea::kTop; y <= PlotArea::kBottom; ++y)
            for (int x : {PlotArea::kLeft, PlotArea::kRight}) {
                EXPECT_EQ(s.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
                EXPECT_FALSE(IsOverlayColour(s.pixel(x + (x == PlotArea::kLeft ? -1 : 1), y)));
            }
    }

    SolverSkinFolder skins;
    TestSolver solver;
};

TEST_F(RunOverlayTest, RunDrawsItsStepsTheViewRedrawsThemAndEveryEditRemovesThem) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> edits = {
        {"function", [&] { Edit(IDC_FUNCTION).setText("x^2-2+0"); }},
        {"first limit", [&] { Edit(IDC_FIRST_LIMIT).setText("1.1"); }},
        {"tolerance", [&] { Edit(IDC_TOLERANCE).setText("0.01"); }},
        {"method", [&] { ClickStrip(SolverSkin::SecantStrip); }},
    };
    for (const Change& edit : edits) {
        ClickStrip(SolverSkin::NewtonStrip);
        SolveNewton();
        const int drawn = OverlayPixels();
        EXPECT_GT(drawn, 10) << edit.what;
        edit.make();
        EXPECT_EQ(OverlayPixels(), 0) << edit.what;
    }

    // Zooming in redraws the picture in the new view, larger; the frame stays whole.
    ClickStrip(SolverSkin::NewtonStrip);
    SolveNewton();
    const int before = OverlayPixels();
    ZoomInAtCentre(12);
    const int zoomed = OverlayPixels();
    EXPECT_GT(zoomed, before);
    ExpectNothingOutsideThePlot();
    // Collapsing and expanding keep it.
    ClickStrip(SolverSkin::ExpandStrip);
    ClickStrip(SolverSkin::ExpandStrip);
    ASSERT_EQ(solver.size(), QSize(600, 400));
    EXPECT_EQ(OverlayPixels(), zoomed);

    // A new run that writes no rows leaves no picture behind.
    Edit(IDC_FUNCTION).setText("x^2+4");
    Edit(IDC_FIRST_LIMIT).setText("0");
    Edit(IDC_SECOND_LIMIT).setText("0");
    solver.Solve();
    EXPECT_EQ(OverlayPixels(), 0);
}

TEST_F(RunOverlayTest, ChoosingARowDrawsTheStepsUpToIt) {
    // From 6 the steps spread over the default view: 6, 3.17, 1.90, 1.48, ...
    SolveNewton("6");
    ReportList& report = Report();
    // Right after the run the last row is chosen and the whole construction shows.
    const int lastRow = static_cast<int>(report.Lines().size()) - 2;
    ASSERT_GE(lastRow, 5);
    EXPECT_EQ(report.SelectedLine(), lastRow);
    const int whole = OverlayPixels();

    // A click on the first row (line 3, under the title, header and rule).
    const int lineHeight = QFontMetrics(report.font()).height();
    Click(report, QPoint(20, 3 * lineHeight + lineHeight / 2));
    EXPECT_EQ(report.SelectedLine(), 3);
    const int first = OverlayPixels();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, whole);
    ExpectNothingOutsideThePlot();

    // Down adds a step; End shows all of them again.
    Key(Qt::Key_Down);
    EXPECT_EQ(report.SelectedLine(), 4);
    EXPECT_GT(OverlayPixels(), first);
    Key(Qt::Key_End);
    EXPECT_EQ(report.SelectedLine(), lastRow);
    EXPECT_EQ(OverlayPixels(), whole);
    Key(Qt::Key_Home);
    EXPECT_EQ(OverlayPixels(), first);

    // A dimmed report no longer steps: the picture is gone and a click chooses nothing.
    Edit(IDC_TOLERANCE).setText("0.01");
    Click(report, QPoint(20, 4 * lineHeight + lineHeight / 2));
    EXPECT_EQ(report.SelectedLine(), -1);
    EXPECT_EQ(OverlayPixels(), 0);
}

} // namespace
