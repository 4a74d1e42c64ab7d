// The fitting window's plot as a student uses it: numbered axes, the table's points drawn and
// following every change of the table, and the readout following a new fit.
#include "FitWindowTest.h"
#include "platform/FittedLineEdit.h"
#include "tool/PlotDrawing.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

class FitPlotTest : public FitWindowTest {
  protected:
    QRgb At(QPoint p) const { return dlg->Surface().pixel(p) & 0xFFFFFF; }
    bool PointAt(PlotPoint point) const {
        const std::optional<Point> at = ClientPixelOf(dlg->View(), point);
        return at && At(QPoint(at->x, at->y)) == (kDataPointCyan & 0xFFFFFF);
    }
    int CyanPixels() const {
        int n = 0;
        for (int y = PlotArea::kTop; y <= PlotArea::kBottom; ++y)
            for (int x = PlotArea::kLeft; x <= PlotArea::kRight; ++x)
                n += At(QPoint(x, y)) == (kDataPointCyan & 0xFFFFFF);
        return n;
    }
    // The numbers' pale blue ink, smoothed onto the dark well, in a rectangle.
    int LabelInk(const QRect& r) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = At(QPoint(x, y));
                n += qBlue(c) >= 60 && qBlue(c) >= qRed(c) + 25 && qGreen(c) < qBlue(c);
            }
        }
        return n;
    }
    void MoveTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(dlg->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &move);
    }
    std::string ReadoutText(int id) {
        return FindControl<FittedLineEdit>(*dlg, FitSkin::kControls, id).text().toStdString();
    }
};

// "20" under the x axis 60 pixels right of the origin, "10" right of the y axis 30 pixels up;
// nothing above and left of the origin.
TEST_F(FitPlotTest, TheAxesAreNumbered) {
    EXPECT_GT(LabelInk(QRect(510, 118, 30, 13)), 10);
    EXPECT_GT(LabelInk(QRect(468, 78, 20, 14)), 5);
    EXPECT_EQ(LabelInk(QRect(341, 41, 120, 70)), 0);
}

// Rows with x and y both filled are points, a typed 0 among them; a row with an empty cell is
// none. Cleared cells take their point away at once.
TEST_F(FitPlotTest, TheTablesPointsAreDrawn) {
    EXPECT_EQ(CyanPixels(), 0);
    TypeTable({{"2", "1"}, {"0", "0"}, {"-10", ""}, {"", "5"}, {"-30", "-12"}});
    EXPECT_TRUE(PointAt({2, 1}));
    EXPECT_TRUE(PointAt({0, 0}));
    EXPECT_TRUE(PointAt({-30, -12}));
    EXPECT_FALSE(PointAt({-10, 0}));
    EXPECT_FALSE(PointAt({0, 5}));
    EXPECT_EQ(CyanPixels(), 3 * 21);

    Grid().setFocus();
    Grid().SetCurrentCell(1, 2);
    Key(&Grid(), Qt::Key_Delete);
    EXPECT_EQ(dlg->State().m_data.IsFilled(1, 0), false);
    EXPECT_FALSE(PointAt({2, 1}));
    EXPECT_EQ(CyanPixels(), 2 * 21);
}

TEST_F(FitPlotTest, ThePointToolsPointShowsAtOnce) {
    ClickStrip(FitSkin::LineStrip);
    const QPoint onPlot(PlotArea::kCentreX + 30, PlotArea::kCentreY - 15); // (10, 5)
    Click(onPlot);
    EXPECT_EQ(At(onPlot), kDataPointCyan & 0xFFFFFF);
    Click(onPlot + QPoint(-60, 24)); // (-10, -3)
    EXPECT_EQ(At(onPlot), kDataPointCyan & 0xFFFFFF);
    EXPECT_EQ(At(onPlot + QPoint(-60, 24)), kDataPointCyan & 0xFFFFFF);
}

// The readout shows the function under the pointer; a new fit shows there at once, without a
// move of the pointer.
TEST_F(FitPlotTest, TheReadoutFollowsANewFit) {
    MoveTo(QPoint(PlotArea::kCentreX + 6, 100)); // x = 2
    EXPECT_EQ(ReadoutText(ToolFrame::kPointerXControl), "2");
    EXPECT_EQ(ReadoutText(ToolFrame::kPointerYControl), "3");
    TypeTable({{"1", "1"}, {"2", "4"}, {"3", "9"}, {"-2", "4"}});
    ClickStrip(FitSkin::RegressionStrip);
    DegreeField().setText("2");
    ClickRun();
    ASSERT_EQ(dlg->State().m_lastFit, TableMethod::PolynomialRegression);
    EXPECT_EQ(ReadoutText(ToolFrame::kPointerXControl), "2");
    EXPECT_EQ(ReadoutText(ToolFrame::kPointerYControl), "4");
}

} // namespace
