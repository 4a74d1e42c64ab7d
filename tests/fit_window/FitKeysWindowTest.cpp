// The fitting window's plot keys on the offscreen platform: each leaves the window as its mouse
// action does, and with the plot focused nothing is typed into the grid.
#include "FitWindowTest.h"
#include "tool/PlotFocus.h"

namespace {

const QPoint kPlotCentre(PlotArea::kCentreX, PlotArea::kCentreY);

// The comparison is exact, with no tolerance, so a key step has to give the very numbers that the
// drag gives.
bool SameView(const PlotView& a, const PlotView& b) {
    return a.originX == b.originX && a.originY == b.originY && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY;
}

class FitKeysTest : public FitWindowTest {
  protected:
    PlotFocus& Plot() { return *dlg->findChild<PlotFocus*>(QStringLiteral("plot")); }
    // The event goes straight to the plot, whatever has the focus, and carries an empty text;
    // repeat marks it as the auto-repeat of a held key.
    void PlotKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false) {
        Key(&Plot(), key, {}, repeat, mods);
    }
    void Drag(QPoint from, QPoint to) {
        Mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(FitKeysTest, PlotKeysMoveTheViewAsTheMouse) {
    ClickStrip(FitSkin::PanStrip);
    Drag(kPlotCentre, kPlotCentre + QPoint(-10, 10));
    const PlotView byMouse = dlg->View();
    // The 0 key brings back the default view, so the two arrows start where the drag started. One
    // arrow press equals a 10-pixel drag: Right takes the origin 10 pixels left, Up takes it 10
    // down.
    PlotKey(Qt::Key_0);
    EXPECT_TRUE(SameView(dlg->View(), PlotView{}));
    PlotKey(Qt::Key_Right);
    PlotKey(Qt::Key_Up);
    EXPECT_TRUE(SameView(dlg->View(), byMouse));
    PlotKey(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(dlg->View().originX, byMouse.originX + 1);
    // Plus and Equal both zoom in and Minus zooms out, by one pixel per unit each: 3 to 4, to 5,
    // back to 4.
    PlotKey(Qt::Key_Plus, Qt::KeypadModifier);
    PlotKey(Qt::Key_Equal);
    PlotKey(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(dlg->View().scaleX, 4);
    // The readout shows the value at the centre: the function 3 everywhere.
    QLineEdit& readY =
        FindControl<QLineEdit>(*dlg, FitSkin::kControls, ToolFrame::kPointerYControl);
    EXPECT_EQ(readY.text(), "3");
}

TEST_F(FitKeysTest, PlotKeysWaitForAMouseDrag) {
    ClickStrip(FitSkin::PanStrip);
    Mouse(QEvent::MouseMove, kPlotCentre, Qt::NoButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, kPlotCentre, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, kPlotCentre + QPoint(0, 14), Qt::NoButton, Qt::LeftButton);
    // These keys arrive between the drag's move and its release. A 0 that got through would reset
    // the view and lose the drag's shift of 10.
    for (int key : {Qt::Key_Down, Qt::Key_Minus, Qt::Key_0, Qt::Key_Space})
        PlotKey(key, Qt::NoModifier, true);
    Mouse(QEvent::MouseButtonRelease, kPlotCentre + QPoint(0, 14), Qt::LeftButton, Qt::NoButton);
    PlotView want;
    want.originY += 10;
    EXPECT_TRUE(SameView(dlg->View(), want));
    EXPECT_EQ(dlg->State().m_data.rows, 0);
}

TEST_F(FitKeysTest, SpaceWithThePointToolIsAClickAtTheCentre) {
    PlotKey(Qt::Key_Space); // Gauss: a matrix method, so no point
    EXPECT_EQ(dlg->State().m_data.rows, 0);
    Key(&Grid(), Qt::Key_5, "5", false, Qt::AltModifier);
    // At 3 pixels per unit the 10-pixel step puts x = 10/3 = 3.33 at the centre, and the 1-pixel
    // step with Ctrl puts y = -1/3 there.
    PlotKey(Qt::Key_Right); // off the origin, so the point is no (0, 0)
    PlotKey(Qt::Key_Down, Qt::ControlModifier);
    PlotKey(Qt::Key_Space);
    PlotKey(Qt::Key_Space, Qt::NoModifier, true); // held: one point only
    ASSERT_EQ(dlg->State().m_data.rows, 1);
    EXPECT_EQ(Cell(1, 1).substr(0, 4), "3.33");
    Click(kPlotCentre);
    EXPECT_EQ(Cell(2, 1), Cell(1, 1));
    EXPECT_EQ(Cell(2, 2), Cell(1, 2));
    // Run was not pressed: placing the points already makes the fit.
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::LeastSquaresLine);
    // Another tool: Space does nothing.
    ClickStrip(FitSkin::PanStrip);
    PlotKey(Qt::Key_Space);
    EXPECT_EQ(dlg->State().m_data.rows, 2);
}

TEST_F(FitKeysTest, ThePlotIsTheTabStopAfterTheDegreeAndTypesNothing) {
    DegreeField().setFocus();
    Key(&DegreeField(), Qt::Key_Tab);
    EXPECT_EQ(dlg->focusWidget(), &Plot());
    Grid().SetCurrentCell(1, 1);
    // Each key goes once as a press and once as a repeat, since neither may open the cell editor
    // or move the current cell.
    for (int key : {Qt::Key_5, Qt::Key_Period, Qt::Key_Return, Qt::Key_Home, Qt::Key_A}) {
        PlotKey(key);
        PlotKey(key, Qt::NoModifier, true);
    }
    EXPECT_FALSE(dlg->Editing());
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_TRUE(SameView(dlg->View(), PlotView{}));
    Key(&Plot(), Qt::Key_Tab);
    EXPECT_EQ(dlg->focusWidget(), &Grid());
}

} // namespace
