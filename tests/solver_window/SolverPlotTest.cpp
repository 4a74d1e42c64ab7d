// The solver's plot as a student reads it: numbered axes that follow a pan, and the pointer
// readout that follows a change of f.
#include "SolverSkins.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"
#include "tool/PlotDrawing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class PlotSolver : public CSolverDlg {
  public:
    PlotSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

class SolverPlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver.show();
        solver.OnActivate(Activation::Active);
        Click(Centre(SolverSkin::ExpandStrip));
        ASSERT_EQ(solver.size(), QSize(600, 400));
    }

    static QPoint Centre(SolverSkin::StripIndex i) {
        const Rect& r = SolverSkin::kStrips[i].window;
        return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&solver, &event);
    }
    void Click(QPoint at) {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QLineEdit& Edit(SolverControl id) {
        return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
    }

    SolverSkinFolder skins;
    PlotSolver solver;
};

// A pan drag with the hand: the numbers move with the axes, 10 pixels a step, pixel for pixel.
TEST_F(SolverPlotTest, NumbersFollowAPanDrag) {
    Edit(IDC_FUNCTION).setText("0-5");
    const QRect twenty(510, 118, 30, QFontMetrics(TickLabelFont()).height());
    const QImage before = solver.Surface().copy(twenty);
    int ink = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            ink += (before.pixel(x, y) & 0xFFFFFF) != (SolverBackgroundColour() & 0xFFFFFF);
    EXPECT_GT(ink, 10) << "no number 20 under the x axis";

    Click(Centre(SolverSkin::PanStrip));
    const QPoint start(450, 100);
    Send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, start + QPoint(13, -4), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, start + QPoint(24, 2), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, start + QPoint(24, 2), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(solver.View().originX, PlotView::kDefaultOriginX + 20);
    ASSERT_EQ(solver.View().originY, PlotView::kDefaultOriginY);
    EXPECT_EQ(solver.Surface().copy(twenty.translated(20, 0)), before);
}

// The readout shows f under the pointer; typing a new f shows it at the same x at once, and a
// text that is no function clears the readout.
TEST_F(SolverPlotTest, TheReadoutFollowsTheTypedFunction) {
    Edit(IDC_FUNCTION).setText("x^2");
    Send(QEvent::MouseMove, QPoint(PlotArea::kCentreX + 6, 100), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Edit(IDC_POINTER_X).text(), "2");
    EXPECT_EQ(Edit(IDC_POINTER_Y).text(), "4");
    Edit(IDC_FUNCTION).setText("x^3");
    EXPECT_EQ(Edit(IDC_POINTER_X).text(), "2");
    EXPECT_EQ(Edit(IDC_POINTER_Y).text(), "8");
    Edit(IDC_FUNCTION).setText("x^3+");
    EXPECT_EQ(Edit(IDC_POINTER_X).text(), "");
    EXPECT_EQ(Edit(IDC_POINTER_Y).text(), "");
    Edit(IDC_FUNCTION).setText("x");
    EXPECT_EQ(Edit(IDC_POINTER_Y).text(), "");
    Send(QEvent::MouseMove, QPoint(PlotArea::kCentreX + 9, 100), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Edit(IDC_POINTER_Y).text(), "3");
}

} // namespace
