// A run's picture over the solver's plot: drawn after a run, redrawn by the view and kept by
// collapsing and expanding, gone after any edit, and stepped through from the report's rows.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "print/HandoutOverlay.h"
#include "solver/OverlayColours.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class TestSolver : public CSolverDlg {
  public:
    TestSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

QPoint CentreOf(const Rect& r) {
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

bool SameView(const PlotView& a, const PlotView& b) {
    return a.originX == b.originX && a.originY == b.originY && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY;
}

bool NearColour(QRgb c, const QColor& wanted) {
    return std::abs(qRed(c) - wanted.red()) < 30 && std::abs(qGreen(c) - wanted.green()) < 30 &&
           std::abs(qBlue(c) - wanted.blue()) < 30;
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
    static void Click(QWidget& target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        for (QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : button, held,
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
    // Zoom clicks at the plot's centre: left ones zoom in, right ones (negative) out.
    void ZoomAtCentre(int clicks) {
        ClickStrip(SolverSkin::ZoomStrip);
        for (int i = 0; i < std::abs(clicks); ++i)
            Click(solver, QPoint(PlotArea::kCentreX, PlotArea::kCentreY),
                  clicks > 0 ? Qt::LeftButton : Qt::RightButton);
        ClickStrip(SolverSkin::IntervalStrip);
    }

    // The smallest rectangle that holds every pixel of the picture.
    QRect OverlayBox() const {
        QRect box;
        for (int y = PlotArea::kTop; y <= PlotArea::kBottom; ++y)
            for (int x = PlotArea::kLeft; x <= PlotArea::kRight; ++x)
                if (IsOverlayColour(solver.Surface().pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    void ChooseInReportMenu(const char* entry) {
        ModalAnswers modals;
        modals.choices = {QString::fromUtf8(entry)};
        Key(Qt::Key_Menu);
        ASSERT_EQ(modals.menuEntries.size(), 1u);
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
    // The pan tool: no band between the limits inverts the plot, whose black would turn to an
    // iterate's white.
    ClickStrip(SolverSkin::PanStrip);
    for (const Change& edit : edits) {
        ClickStrip(SolverSkin::NewtonStrip);
        SolveNewton();
        const int drawn = OverlayPixels();
        EXPECT_GT(drawn, 10) << edit.what;
        edit.make();
        EXPECT_EQ(OverlayPixels(), 0) << edit.what;
    }

    // Zooming out redraws the picture in the new view, smaller; the frame stays whole.
    ClickStrip(SolverSkin::NewtonStrip);
    SolveNewton();
    const int before = OverlayPixels();
    ZoomAtCentre(-2);
    const int zoomed = OverlayPixels();
    EXPECT_LT(zoomed, before);
    EXPECT_GT(zoomed, 0);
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

TEST_F(RunOverlayTest, ARunFramesItsConstructionLargeEnoughToSee) {
    // In the default view the run from 1 to 1.414 is a speck of some 18 pixels.
    ClickStrip(SolverSkin::NewtonStrip);
    SolveNewton();
    const QRect box = OverlayBox();
    EXPECT_GT(box.width(), (PlotArea::kRight - PlotArea::kLeft) / 2);
    EXPECT_GT(box.height(), (PlotArea::kBottom - PlotArea::kTop) / 2);
    const int framedPixels = OverlayPixels();
    EXPECT_GT(framedPixels, 200);
    ExpectNothingOutsideThePlot();
    const PlotView framed = solver.View();

    // Zoom and pan start from it; F6 and the report's menu bring it back.
    ZoomAtCentre(-3);
    ASSERT_FALSE(SameView(solver.View(), framed));
    Key(Qt::Key_F6);
    EXPECT_TRUE(SameView(solver.View(), framed));
    EXPECT_EQ(OverlayPixels(), framedPixels);
    ZoomAtCentre(2);
    ChooseInReportMenu("&Encuadrar la construcción\tF6");
    EXPECT_TRUE(SameView(solver.View(), framed));
    EXPECT_EQ(OverlayPixels(), framedPixels);

    // The copied plot shows what the window shows: the construction across most of it.
    QApplication::clipboard()->clear();
    ChooseInReportMenu("Co&piar gráfica");
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    QRect drawn;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x) {
            const QRgb c = copied.pixel(x, y);
            if (NearColour(c, kHandoutOverlayLine) || NearColour(c, kHandoutOverlayChosenLine))
                drawn |= QRect(x, y, 1, 1);
        }
    EXPECT_GT(drawn.width(), copied.width() / 2);
    EXPECT_GT(drawn.height(), copied.height() / 3);

    // The reset-view button still brings back the default view (the menus took the window's
    // activation: a first click would only give it back).
    solver.OnActivate(Activation::Active);
    Click(solver, CentreOf(SolverSkin::kButtons[SolverSkin::ResetViewPress].window));
    EXPECT_TRUE(SameView(solver.View(), PlotView{}));
}

TEST_F(RunOverlayTest, RunsThatAreHardToFrameLeaveAWorkingWindow) {
    struct Case {
        const char* name;
        SolverSkin::StripIndex method;
        const char* function;
        const char* a;
        const char* b;
        double shownLeft, shownRight; // the view shows at least this
        double widest;                // and no more than this across
    };
    const Case cases[] = {
        // Starts on its root: a construction without width gets a readable view around it.
        {"start on the root", SolverSkin::NewtonStrip, "sen(x)-0.5", "30", "30", 29, 31, 10},
        // Brackets 1e300 wide: the coarsest view the window's pixels allow, around 0.
        {"brackets 1e300 wide", SolverSkin::BisectionStrip, "x-1", "-1e300", "1e300", -1e10, 1e10,
         1e300},
        // g(x) = 2x runs away: its first steps, not a speck.
        {"fixed point runs away", SolverSkin::FixedPointStrip, "x", "1", "1", 1, 16, 40},
        {"far start", SolverSkin::NewtonStrip, "x^2-2", "10000000000", "10000000000", 2, 1e10,
         2e10},
    };
    ClickStrip(SolverSkin::PanStrip);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickStrip(c.method);
        Edit(IDC_FUNCTION).setText(c.function);
        Edit(IDC_FIRST_LIMIT).setText(c.a);
        Edit(IDC_SECOND_LIMIT).setText(c.b);
        solver.Solve();
        ASSERT_GT(Report().SelectedLine(), 0) << "the run drew its picture";
        const PlotView& view = solver.View();
        EXPECT_NE(view.scaleX, 0);
        EXPECT_NE(view.scaleX, -1);
        EXPECT_NE(view.scaleY, 0);
        EXPECT_NE(view.scaleY, -1);
        const double left = view.XOfColumn(view.ColumnOfClientX(PlotArea::kLeft));
        const double right = view.XOfColumn(view.ColumnOfClientX(PlotArea::kRight));
        EXPECT_LE(left, c.shownLeft);
        EXPECT_GE(right, c.shownRight);
        EXPECT_LE(right - left, c.widest);
        EXPECT_GT(OverlayPixels(), 0);
        ExpectNothingOutsideThePlot();
    }
    // The window goes on framing the next run as usual.
    ClickStrip(SolverSkin::NewtonStrip);
    SolveNewton();
    EXPECT_GT(OverlayBox().width(), (PlotArea::kRight - PlotArea::kLeft) / 2);
}

} // namespace

namespace {

// The pixels of the formula panel's f' area, where the chosen row's step is shown under f'.
std::vector<QRgb> DerivativeAreaPixels(const QImage& surface) {
    std::vector<QRgb> pixels;
    const Rect& area = SolverSkin::kDerivativeArea;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(surface.pixel(x, y));
    return pixels;
}

} // namespace

TEST_F(RunOverlayTest, AChosenRowShowsItsWorkedStepUnderTheDerivative) {
    Edit(IDC_FUNCTION).setText("x^2-2");
    const std::vector<QRgb> before = DerivativeAreaPixels(solver.Surface());

    // After the run its last row is chosen, and its step shows.
    SolveNewton("1");
    ReportList& report = Report();
    EXPECT_EQ(solver.ChosenStep().rfind("x₅ = x₄ − f(x₄)/f′(x₄) = 1.414213562 − ", 0), 0u)
        << solver.ChosenStep();
    const std::vector<QRgb> last = DerivativeAreaPixels(solver.Surface());
    EXPECT_NE(last, before);

    const int lineHeight = QFontMetrics(report.font()).height();
    Click(report, QPoint(20, 4 * lineHeight + lineHeight / 2));
    EXPECT_EQ(report.SelectedLine(), 4);
    EXPECT_EQ(solver.ChosenStep(), "x₂ = x₁ − f(x₁)/f′(x₁) = 1.5 − 0.25/3 = 1.416666667");
    const std::vector<QRgb> second = DerivativeAreaPixels(solver.Surface());
    EXPECT_NE(second, last);
    EXPECT_NE(second, before);
    Key(Qt::Key_Up);
    EXPECT_EQ(solver.ChosenStep(), "x₁ = x₀ − f(x₀)/f′(x₀) = 1 − (−1)/2 = 1.5");

    // An edit ends the run's picture and its step: f' has its whole area again.
    Edit(IDC_TOLERANCE).setText("0.01");
    EXPECT_EQ(solver.ChosenStep(), "");
    EXPECT_EQ(DerivativeAreaPixels(solver.Surface()), before);
}

TEST_F(RunOverlayTest, RunsThatFailShowAStepOnlyWhereItsNumbersAreThere) {
    // Bisection without a change of sign writes no row: no step.
    ClickStrip(SolverSkin::BisectionStrip);
    Edit(IDC_FUNCTION).setText("x^2+1");
    Edit(IDC_FIRST_LIMIT).setText("0");
    Edit(IDC_SECOND_LIMIT).setText("2");
    solver.Solve();
    EXPECT_EQ(solver.ChosenStep(), "");
    // The secant running away on 1/x writes rows up to where it stopped; their steps stand.
    ClickStrip(SolverSkin::SecantStrip);
    Edit(IDC_FUNCTION).setText("1/x");
    Edit(IDC_FIRST_LIMIT).setText("1");
    solver.Solve();
    EXPECT_EQ(solver.ChosenStep().rfind("x₅₁ = x₄₉ − f(x₄₉)·(x₅₀ − x₄₉)/", 0), 0u)
        << solver.ChosenStep();
    EXPECT_TRUE(solver.isVisible());
}
