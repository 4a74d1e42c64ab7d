// The solver's keys on the offscreen platform: each leaves the window as its mouse action does.
// Two windows side by side, one driven by keys, the other by the mouse.
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "solver/SolverDlg.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"
#include "tool/PlotFocus.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Makes OnActivate public so that the fixture can mark both windows active, whichever one the
// platform has activated.
class KeySolver : public CSolverDlg {
  public:
    KeySolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

// Right and bottom lie one past the last pixel, hence the -1. Taking a Rect lets the same helper
// serve the strips and the reset-view button.
QPoint CentreOf(const Rect& r) {
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}
QPoint CentreOf(SolverSkin::StripIndex i) {
    return CentreOf(SolverSkin::kStrips[i].window);
}
// The pixel that zoom and readout work around when driven by keys, so a mouse click here should
// match them.
const QPoint kPlotCentre(PlotArea::kCentreX, PlotArea::kCentreY);

QLineEdit& Edit(const CSolverDlg& solver, SolverControl id) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
}
ReportList& Report(const CSolverDlg& solver) {
    return FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
}
// Looks the plot up by its object name. findChild gives null when nothing matches and the result
// is dereferenced at once, so the window must have a child named plot.
PlotFocus& Plot(const CSolverDlg& solver) {
    return *solver.findChild<PlotFocus*>(QStringLiteral("plot"));
}

// Set repeat to mark the press as auto-repeat, as from a key held down. The event carries no text,
// so a test that needs a character typed has to build its own event.
void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(&target, &press);
}

// Takes held before button, so that a move can leave out the button. As in Qt, held is the state
// after the event: a release passes NoButton there and the released button last.
void Mouse(CSolverDlg& solver, QEvent::Type type, QPoint at, Qt::MouseButtons held,
           Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&solver, &event);
}
void Click(CSolverDlg& solver, QPoint at) {
    Mouse(solver, QEvent::MouseMove, at, Qt::NoButton);
    Mouse(solver, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(solver, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
}

// Exact equality is meant: a key and its mouse action should reach the very same view, not a close
// one.
bool SameView(const PlotView& a, const PlotView& b) {
    return a.originX == b.originX && a.originY == b.originY && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY;
}

class SolverKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both windows get the same input, so a later difference can come only from key against
        // mouse. The function is -5 at 1 and 14 at 2, so the limits enclose a root and bisection
        // can run.
        for (KeySolver* solver : {&byKey, &byMouse}) {
            solver->show();
            solver->OnActivate(Activation::Active);
            Edit(*solver, IDC_FUNCTION).setText("x^3+4x^2-10");
            Edit(*solver, IDC_FIRST_LIMIT).setText("1");
            Edit(*solver, IDC_SECOND_LIMIT).setText("2");
        }
    }
    // The focus in the window that has it; the offscreen platform activates one at a time.
    void Focus(QWidget& widget) {
        widget.window()->activateWindow();
        // Lets the activation be processed before the focus is asked for; otherwise the widget
        // might not really have it yet.
        QApplication::processEvents();
        widget.setFocus(Qt::TabFocusReason);
    }
    // Expands one window by key and the other by mouse. The toggles must start from collapsed, and
    // a failed ASSERT leaves only this helper.
    void ExpandBoth() {
        Key(Edit(byKey, IDC_FUNCTION), Qt::Key_F11);
        Click(byMouse, CentreOf(SolverSkin::ExpandStrip));
        ASSERT_EQ(byKey.size(), QSize(600, 400));
    }
    // Compares the method and view strips, the limits, the report's dimming and finally every
    // pixel the two windows have painted.
    void ExpectSameMethodState() {
        EXPECT_EQ(byKey.Fields().method, byMouse.Fields().method);
        for (int i = SolverSkin::NewtonStrip; i <= SolverSkin::ExpandStrip; ++i) {
            SCOPED_TRACE(i);
            const auto strip = static_cast<SolverSkin::StripIndex>(i);
            EXPECT_EQ(byKey.Strip(strip).latched, byMouse.Strip(strip).latched);
            // A key has no press to wait out, so it must not leave a strip armed.
            EXPECT_FALSE(byKey.Strip(strip).armed);
        }
        EXPECT_EQ(Edit(byKey, IDC_FIRST_LIMIT).text(), Edit(byMouse, IDC_FIRST_LIMIT).text());
        EXPECT_EQ(Edit(byKey, IDC_SECOND_LIMIT).text(), Edit(byMouse, IDC_SECOND_LIMIT).text());
        EXPECT_EQ(Report(byKey).Dimmed(), Report(byMouse).Dimmed());
        EXPECT_EQ(byKey.Surface(), byMouse.Surface());
    }

    SolverSkinFolder skins;
    KeySolver byKey;
    KeySolver byMouse;
};

TEST_F(SolverKeysTest, AltDigitsChooseTheMethodAsItsButton) {
    // After a solve, so the choice dims the report in both.
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_Return);
    Key(Edit(byMouse, IDC_FUNCTION), Qt::Key_Return);
    // The key goes to the second limit's field on purpose: its text must still be 2 afterwards, so
    // the digit chose a method and was not typed.
    Key(Edit(byKey, IDC_SECOND_LIMIT), Qt::Key_3, Qt::AltModifier);
    Click(byMouse, CentreOf(SolverSkin::BisectionStrip));
    EXPECT_EQ(byKey.Fields().method, RootMethod::Bisection);
    EXPECT_TRUE(Report(byKey).Dimmed());
    EXPECT_EQ(Edit(byKey, IDC_SECOND_LIMIT).text(), "2");
    ExpectSameMethodState();
    // The chosen one again changes nothing, held or not.
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_3, Qt::AltModifier, true);
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_3, Qt::AltModifier);
    ExpectSameMethodState();
    // Newton-Raphson and fixed point copy the first limit to the second.
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_1, Qt::AltModifier);
    Click(byMouse, CentreOf(SolverSkin::NewtonStrip));
    EXPECT_EQ(Edit(byKey, IDC_SECOND_LIMIT).text(), "1");
    ExpectSameMethodState();
    // The second limit already equals the first after Newton-Raphson. A new first limit makes the
    // copy by fixed point visible.
    Edit(byKey, IDC_FIRST_LIMIT).setText("1.5");
    Edit(byMouse, IDC_FIRST_LIMIT).setText("1.5");
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_4, Qt::AltModifier);
    Click(byMouse, CentreOf(SolverSkin::FixedPointStrip));
    EXPECT_EQ(Edit(byKey, IDC_SECOND_LIMIT).text(), "1.5");
    ExpectSameMethodState();
}

TEST_F(SolverKeysTest, AltDigitsTypeNothingAndOtherDigitsType) {
    QLineEdit& first = Edit(byKey, IDC_FIRST_LIMIT);
    Key(first, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(first.text(), "1");
    // Built by hand because the line edit inserts the event's text. The cursor stands after the 1,
    // so the field becomes 17.
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(&first, &digit);
    EXPECT_EQ(first.text(), "17");
    EXPECT_EQ(byKey.Fields().method, RootMethod::Secant);
}

TEST_F(SolverKeysTest, F11ExpandsAndCollapsesAsTheToggle) {
    ExpandBoth();
    ExpectSameMethodState();
    // The strips and pixels agree already; this checks the flag behind them as well.
    EXPECT_EQ(byKey.Fields().expanded, byMouse.Fields().expanded);
    Key(Edit(byKey, IDC_TOLERANCE), Qt::Key_F11, Qt::NoModifier, true); // held: nothing
    EXPECT_EQ(byKey.size(), QSize(600, 400));
    Key(Edit(byKey, IDC_TOLERANCE), Qt::Key_F11);
    Click(byMouse, CentreOf(SolverSkin::ExpandStrip));
    EXPECT_EQ(byKey.size(), QSize(300, 200));
    EXPECT_FALSE(byKey.Fields().expanded);
    ExpectSameMethodState();
}

TEST_F(SolverKeysTest, F5SolvesAsEnter) {
    // Both windows choose bisection in the same way, so the solving key is the only difference
    // between them.
    Key(Edit(byKey, IDC_TOLERANCE), Qt::Key_3, Qt::AltModifier);
    Key(Edit(byMouse, IDC_TOLERANCE), Qt::Key_3, Qt::AltModifier);
    Key(Edit(byKey, IDC_TOLERANCE), Qt::Key_F5);
    Key(Edit(byMouse, IDC_TOLERANCE), Qt::Key_Return);
    // Rules out two empty or failed reports passing as equal.
    ASSERT_GT(Report(byKey).Lines().size(), 3u);
    EXPECT_EQ(Report(byKey).Lines(), Report(byMouse).Lines());
    EXPECT_EQ(Edit(byKey, IDC_ROOT).text(), Edit(byMouse, IDC_ROOT).text());
    EXPECT_FALSE(Report(byKey).Dimmed());
}

TEST_F(SolverKeysTest, KeysWaitForAHeldMouseButton) {
    // A press held on the secant button: Alt+3 and F11 do nothing, the release chooses secant.
    const QPoint secant = CentreOf(SolverSkin::SecantStrip);
    Mouse(byKey, QEvent::MouseMove, secant, Qt::NoButton);
    // The button stays down while the keys arrive, so the press is still pending and the window
    // must ignore them.
    Mouse(byKey, QEvent::MouseButtonPress, secant, Qt::LeftButton, Qt::LeftButton);
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_3, Qt::AltModifier);
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_F11);
    Mouse(byKey, QEvent::MouseButtonRelease, secant, Qt::NoButton, Qt::LeftButton);
    // The other window gets a plain click without keys, so equal states mean that the keys left no
    // trace.
    Click(byMouse, secant);
    EXPECT_EQ(byKey.Fields().method, RootMethod::Secant);
    EXPECT_EQ(byKey.size(), QSize(300, 200));
    ExpectSameMethodState();
}

TEST_F(SolverKeysTest, TabReachesTheReportAndThePlotOnlyWhenShown) {
    Focus(Edit(byKey, IDC_TOLERANCE));
    // Collapsed, the report and the plot are out of the tab order and Tab goes from the last field
    // back to the first.
    Key(Edit(byKey, IDC_TOLERANCE), Qt::Key_Tab);
    EXPECT_EQ(byKey.focusWidget(), &Edit(byKey, IDC_FUNCTION)) << "collapsed: round the fields";
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_F11);
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_Return);
    // The focus starts in the function field, so the ring ends there: three fields, the report,
    // the plot, and round again.
    const QWidget* order[] = {&Edit(byKey, IDC_FIRST_LIMIT),
                              &Edit(byKey, IDC_SECOND_LIMIT),
                              &Edit(byKey, IDC_TOLERANCE),
                              &Report(byKey),
                              &Plot(byKey),
                              &Edit(byKey, IDC_FUNCTION)};
    for (const QWidget* next : order) {
        // Sent to the widget that has the focus now, so each step starts where the previous one
        // really ended.
        Key(*byKey.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(byKey.focusWidget(), next) << next->objectName().toStdString();
    }
    // Ctrl+C in the report copies it whole.
    Key(*byKey.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Two steps back from the function: the plot, then the report.
    Key(*byKey.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(byKey.focusWidget(), &Report(byKey));
    QApplication::clipboard()->clear();
    Key(Report(byKey), Qt::Key_C, Qt::ControlModifier);
    // Without this check an empty report and an empty clipboard would compare equal.
    EXPECT_FALSE(Report(byKey).PlainText().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), Report(byKey).PlainText());
    // Collapsing with the focus there brings it back to the function.
    Key(Report(byKey), Qt::Key_F11);
    EXPECT_EQ(byKey.focusWidget(), &Edit(byKey, IDC_FUNCTION));
}

TEST_F(SolverKeysTest, MenuKeyAndShiftF10OnTheReportOpenItsMenu) {
    ModalAnswers modals;
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_F11);
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_Return);
    // The menu keys are meant for the widget in focus, so the report takes it first.
    Focus(Report(byKey));
    modals.choices = {"&Copiar informe"};
    QApplication::clipboard()->clear();
    Key(Report(byKey), Qt::Key_Menu);
    ASSERT_EQ(modals.menuEntries.size(), 1u);
    EXPECT_EQ(modals.menuEntries[0].size(), 7u)
        << "copy and save the report and the plot, save the worksheet, frame the run's picture, "
           "switch the angles";
    EXPECT_EQ(QApplication::clipboard()->text(), Report(byKey).PlainText());

    Key(Report(byKey), Qt::Key_F10, Qt::ShiftModifier);
    // The entries of each opened menu are kept, so the count is the number of menus so far: it
    // goes to 2 here and must stay there after the keys in the field.
    EXPECT_EQ(modals.menuEntries.size(), 2u);
    // In a field the keys stay with the field: no report menu.
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_Menu);
    Key(Edit(byKey, IDC_FUNCTION), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(modals.menuEntries.size(), 2u);
}

TEST_F(SolverKeysTest, ArrowsPanAsAMousePanOfTheSamePixels) {
    ExpandBoth();
    // Only the mouse needs the pan tool; the arrow keys move the view with the interval tool still
    // chosen.
    Click(byMouse, CentreOf(SolverSkin::PanStrip));
    // A drag of 10 pixels to the left moves the view as Right does.
    Mouse(byMouse, QEvent::MouseMove, kPlotCentre, Qt::NoButton);
    Mouse(byMouse, QEvent::MouseButtonPress, kPlotCentre, Qt::LeftButton, Qt::LeftButton);
    Mouse(byMouse, QEvent::MouseMove, kPlotCentre + QPoint(-10, 0), Qt::LeftButton);
    Mouse(byMouse, QEvent::MouseButtonRelease, kPlotCentre + QPoint(-10, 0), Qt::NoButton,
          Qt::LeftButton);
    Key(Plot(byKey), Qt::Key_Right);
    EXPECT_TRUE(SameView(byKey.View(), byMouse.View()));
    EXPECT_EQ(byKey.View().originX, PlotView::kDefaultOriginX - 10);
    // With Ctrl an arrow moves one pixel instead of ten.
    Key(Plot(byKey), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(byKey.View().originY, PlotView::kDefaultOriginY - 1);
    // Held arrows go on panning.
    Key(Plot(byKey), Qt::Key_Left, Qt::NoModifier, true);
    Key(Plot(byKey), Qt::Key_Left, Qt::NoModifier, true);
    // From the default 125 the origin went to 115 with Right, then twice 10 up to 135. The readout
    // at the centre is therefore (125 - 135) / 3, about -3.33.
    EXPECT_EQ(byKey.View().originX, PlotView::kDefaultOriginX + 10);
    // The readout shows the centre: x there is (465 - 340 - origin) / 3.
    EXPECT_EQ(Edit(byKey, IDC_POINTER_X).text(), QString::number((125 - 135) / 3.0, 'g', 10));
}

TEST_F(SolverKeysTest, PlusAndMinusAreZoomClicksAtTheCentreAndZeroResets) {
    ExpandBoth();
    Click(byMouse, CentreOf(SolverSkin::ZoomStrip));
    Click(byMouse, kPlotCentre);
    Key(Plot(byKey), Qt::Key_Plus);
    EXPECT_TRUE(SameView(byKey.View(), byMouse.View()));
    // One zoom step adds one pixel a unit to the scale, from 3 to 4.
    EXPECT_EQ(byKey.View().scaleX, 4);
    // The equals key counts as plus, so a keyboard where plus needs Shift can zoom without it.
    // With the keypad's plus the scale goes from 4 over 5 to 6.
    Key(Plot(byKey), Qt::Key_Equal);
    Key(Plot(byKey), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(byKey.View().scaleX, 6);
    Key(Plot(byKey), Qt::Key_Minus);
    EXPECT_EQ(byKey.View().scaleY, 5);
    // Moves the origin as well, so the reset has both scale and origin to bring back.
    Key(Plot(byKey), Qt::Key_Right);
    // 0 is the reset-view button, which also sets the limits back to 0.
    Key(Plot(byKey), Qt::Key_0);
    Click(byMouse, CentreOf(SolverSkin::kButtons[SolverSkin::ResetViewPress].window));
    EXPECT_TRUE(SameView(byKey.View(), PlotView{}));
    EXPECT_EQ(Edit(byKey, IDC_FIRST_LIMIT).text(), "0");
    EXPECT_EQ(Edit(byKey, IDC_SECOND_LIMIT).text(), Edit(byMouse, IDC_SECOND_LIMIT).text());
}

TEST_F(SolverKeysTest, PlotKeysWaitForAMouseDrag) {
    ExpandBoth();
    for (KeySolver* solver : {&byKey, &byMouse})
        Click(*solver, CentreOf(SolverSkin::PanStrip));
    for (KeySolver* solver : {&byKey, &byMouse}) {
        Mouse(*solver, QEvent::MouseMove, kPlotCentre, Qt::NoButton);
        Mouse(*solver, QEvent::MouseButtonPress, kPlotCentre, Qt::LeftButton, Qt::LeftButton);
        Mouse(*solver, QEvent::MouseMove, kPlotCentre + QPoint(24, 0), Qt::LeftButton);
        // The keys reach one window only, in the middle of its drag. If they were obeyed, the two
        // views would differ at the end.
        if (solver == &byKey)
            for (int key : {Qt::Key_Left, Qt::Key_Plus, Qt::Key_0, Qt::Key_Up})
                Key(Plot(byKey), key, Qt::NoModifier, true);
        Mouse(*solver, QEvent::MouseButtonRelease, kPlotCentre + QPoint(24, 0), Qt::NoButton,
              Qt::LeftButton);
    }
    EXPECT_TRUE(SameView(byKey.View(), byMouse.View()));
    // The drag of 24 pixels moves the origin by 20, as dragging goes in coarser steps. A Left key
    // let through would have added 10 more.
    EXPECT_EQ(byKey.View().originX, PlotView::kDefaultOriginX + 20);
    // The 0 key would have set the limit to 0, so the 1 shows that it was ignored too.
    EXPECT_EQ(Edit(byKey, IDC_FIRST_LIMIT).text(), "1");
}

// The run's picture is drawn again after a key pan exactly as after a mouse pan.
TEST_F(SolverKeysTest, KeyPanRedrawsTheRunAsAMousePan) {
    ExpandBoth();
    for (KeySolver* solver : {&byKey, &byMouse}) {
        Key(Edit(*solver, IDC_FUNCTION), Qt::Key_3, Qt::AltModifier);
        Key(Edit(*solver, IDC_FUNCTION), Qt::Key_Return);
        Click(*solver, CentreOf(SolverSkin::PanStrip));
    }
    Mouse(byMouse, QEvent::MouseMove, kPlotCentre, Qt::NoButton);
    Mouse(byMouse, QEvent::MouseButtonPress, kPlotCentre, Qt::LeftButton, Qt::LeftButton);
    // Dragging 10 pixels to the right moves the view as the Left key does.
    Mouse(byMouse, QEvent::MouseMove, kPlotCentre + QPoint(10, 0), Qt::LeftButton);
    Mouse(byMouse, QEvent::MouseButtonRelease, kPlotCentre + QPoint(10, 0), Qt::NoButton,
          Qt::LeftButton);
    Key(Plot(byKey), Qt::Key_Left);
    // Pictures of different views could not match, so a wrong view is reported by itself first.
    ASSERT_TRUE(SameView(byKey.View(), byMouse.View()));
    // The plot with its frame: columns 340 to 588 and rows 40 to 188. The rest of the window is
    // left out of the comparison.
    const QRect plot(340, 40, 249, 149);
    EXPECT_EQ(byKey.Surface().copy(plot), byMouse.Surface().copy(plot));
}

TEST_F(SolverKeysTest, TheFocusedPlotShowsAMarkOffTheSurface) {
    ExpandBoth();
    const QPoint onMark(340 + PlotFocus::kMarkOffset, 100);
    // Without the focus there must be no mark; otherwise the checks below would prove nothing.
    EXPECT_NE(byKey.grab().toImage().pixel(onMark), PlotFocus::kMarkColour);
    Focus(Plot(byKey));
    ASSERT_TRUE(Plot(byKey).hasFocus());
    // grab paints the window together with its children, so it includes the mark drawn by the plot
    // widget. Surface holds the window's own image, which must stay free of it.
    const QImage seen = byKey.grab().toImage();
    EXPECT_EQ(seen.pixel(onMark), PlotFocus::kMarkColour);
    EXPECT_EQ(seen.pixel(465, 40 + PlotFocus::kMarkOffset), PlotFocus::kMarkColour);
    EXPECT_NE(byKey.Surface().pixel(onMark), PlotFocus::kMarkColour);
    // Taking the focus shows the readout at the centre.
    EXPECT_FALSE(Edit(byKey, IDC_POINTER_X).text().isEmpty());
}

} // namespace
