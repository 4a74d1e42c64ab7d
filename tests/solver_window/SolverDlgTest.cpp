// The solver window on the offscreen platform: its surface's pixels and its state after
// synthetic mouse and key events.
#include "solver/SolverDlg.h"
#include "SolverSkins.h"
#include "platform/ReportList.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"
#include "tests/platform/PdfText.h"
#include "tests/print/SvgStrokes.h"
#include "tool/OpenTools.h"
#include "tool/PlotHandout.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// Makes OnActivate public so a test can set the activation state itself instead of relying on the
// platform's window activation. The null argument to the base constructor leaves the window
// without a parent.
class TestSolver : public CSolverDlg {
  public:
    TestSolver() : CSolverDlg(nullptr) {}
    using CSolverDlg::OnActivate;
};

QLineEdit& Edit(const CSolverDlg& solver, SolverControl id) {
    return FindControl<QLineEdit>(solver, SolverSkin::kControls, id);
}
ReportList& Report(const CSolverDlg& solver) {
    return FindControl<ReportList>(solver, SolverSkin::kControls, IDC_REPORT);
}

// The right and bottom of a Rect lie one past its last pixel, hence the -1: a strip from 10 to 21
// covers pixels 10 to 20 and its centre is (10 + 21 - 1) / 2 = 15.
QPoint CentreOf(SolverSkin::StripIndex i) {
    const Rect& r = SolverSkin::kStrips[i].window;
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

// Colours are compared exactly: f is drawn in red, f' in grey, the axes in green and the frame in
// black. qRgb sets alpha to 255, so a surface pixel must be opaque to match.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGrey = qRgb(100, 100, 100);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

class SolverWindowTest : public ::testing::Test {
  protected:
    // Activation::Active lets the first click of a test act. After ClickActive the next click is
    // swallowed, as FirstClickOnAnInactiveWindowOnlyActivatesIt shows.
    void SetUp() override {
        solver.show();
        solver.OnActivate(Activation::Active);
    }

    // The argument held is the button state after the event, as Qt reports it: a press includes
    // its own button, a release leaves it out. sendEvent delivers before it returns, so a test can
    // read the window's state on the next line.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(solver.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&solver, &event);
    }
    // A move has no button of its own. For a drag, pass the button that is down in held, otherwise
    // the move reads as a plain hover.
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // The move comes first so that the window has seen the pointer arrive before the press, as
    // with a real mouse.
    void Click(QPoint at) {
        Move(at);
        Press(at);
        Release(at);
    }
    // Follows Qt's order for a double click: press, release, double click, release. The second
    // press arrives as MouseButtonDblClick, so no second MouseButtonPress is sent.
    void DoubleClick(QPoint at) {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    // Sends the press without a release. A line edit inserts the event's text, not its key code,
    // so a key sent without text types nothing.
    void Key(QWidget& target, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &press);
    }
    // Sends one event per character, so the field's filter sees each one separately, as with a
    // keyboard. setText skips that path, so tests of what may be typed use this helper.
    void Type(QWidget& target, const QString& text) {
        for (QChar c : text)
            Key(target, 0, QString(c));
    }
    // The strip is a toggle, so this must be called on a collapsed window. A failed ASSERT returns
    // from this helper only, and the calling test goes on.
    void Expand() {
        Click(CentreOf(SolverSkin::ExpandStrip));
        ASSERT_EQ(solver.size(), QSize(600, 400));
    }
    // setText raises the field's change signal synchronously, so the parsed function, the validity
    // bar and the plot can be checked right after the call.
    void SetFunction(const char* text) { Edit(solver, IDC_FUNCTION).setText(text); }

    // Reads the image the window paints for itself, not a grab of the screen, so what child
    // widgets paint over it is not seen here.
    QRgb PixelAt(int x, int y) const { return solver.Surface().pixel(x, y); }
    // Whether a colour shows anywhere in the columns [left, right] of the plot's inner rows.
    bool ColourInColumns(QRgb colour, int left, int right) const {
        // The frame occupies rows 40 and 188 and columns 340 and 588. Scanning rows 41 to 187
        // leaves out its horizontal edges; callers stay within columns 341 to 587 to leave out the
        // vertical ones.
        for (int x = left; x <= right; ++x)
            for (int y = 41; y <= 187; ++y)
                if (PixelAt(x, y) == colour)
                    return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse, so the skin folder exists before
    // the solver is constructed and outlives it. Swapping the two would break that.
    SolverSkinFolder skins;
    TestSolver solver;
};

// Other tests build on these defaults: both limits at 0, Newton-Raphson as the method and the
// interval tool latched.
TEST_F(SolverWindowTest, OpensCollapsedWithItsDefaults) {
    EXPECT_EQ(solver.size(), QSize(300, 200));
    EXPECT_EQ(Edit(solver, IDC_FIRST_LIMIT).text(), "0");
    EXPECT_EQ(Edit(solver, IDC_SECOND_LIMIT).text(), "0");
    EXPECT_EQ(Edit(solver, IDC_TOLERANCE).text(), "0.000001");
    EXPECT_EQ(solver.Fields().method, RootMethod::NewtonRaphson);
    EXPECT_TRUE(solver.Strip(SolverSkin::NewtonStrip).latched);
    EXPECT_TRUE(solver.Strip(SolverSkin::IntervalStrip).latched);
    EXPECT_TRUE(SolverOpen);
}

TEST_F(SolverWindowTest, ValidityBarRowsAreGreenOrRedByTheText) {
    // Checks the first and last columns, 18 and 174, of each of the bar's seven rows. EXPECT lets
    // the loop go on after a mismatch, and the trace names the row.
    const auto expectBar = [&](bool valid) {
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(k);
            // The bar fades downwards by 30 a row: 255 in the top row, 225 in the next, down to
            // 255 - 30 * 6 = 75 in the seventh.
            const int v = 255 - 30 * k;
            const QRgb colour = valid ? qRgb(0, v, 0) : qRgb(v, 0, 0);
            EXPECT_EQ(PixelAt(18, 70 + k), colour);
            EXPECT_EQ(PixelAt(174, 70 + k), colour);
        }
    };
    SetFunction("x^2");
    expectBar(true);
    SetFunction("x^");
    expectBar(false);
    // One column right of the bar and one row below it must still be background, which fixes its
    // extent at columns 18 to 174 and rows 70 to 76.
    EXPECT_EQ(PixelAt(175, 73), SolverBackgroundColour());
    EXPECT_EQ(PixelAt(100, 77), SolverBackgroundColour());
}

TEST_F(SolverWindowTest, TypedTextIsLowerCaseShortAndNumbersTakeADecimalComma) {
    QLineEdit& function = Edit(solver, IDC_FUNCTION);
    Type(function, "SIN(X)");
    EXPECT_EQ(function.text(), "sin(x)");
    EXPECT_TRUE(solver.Function().Valid());
    // The field already holds the 6 characters of sin(x), so only 44 of these 60 digits fit before
    // the limit of 50.
    Type(function, QString(60, QLatin1Char('1')));
    EXPECT_EQ(function.text().size(), 50);

    QLineEdit& tolerance = Edit(solver, IDC_TOLERANCE);
    // Emptied first, because typing adds to the default 0.000001.
    tolerance.setText("");
    // Typed one by one: 0 is taken, the letter a refused, the point taken, 0 taken, the comma
    // refused because there is already a decimal separator, then 0 and 1 taken, giving 0.001.
    Type(tolerance, "0a.0,01");
    EXPECT_EQ(tolerance.text(), "0.001");

    // A limit typed with a decimal comma is the number a Spanish keyboard means.
    QLineEdit& first = Edit(solver, IDC_FIRST_LIMIT);
    first.setText("");
    Type(first, "-1,5");
    EXPECT_EQ(solver.Fields().a, -1.5);
}

TEST_F(SolverWindowTest, PlotOfLnLeavesTheLeftOfTheYAxisEmpty) {
    Expand();
    SetFunction("ln(x)");
    // The y axis stands in column 465, so 341 to 464 are the negative x and 466 to 587 the
    // positive. The axis column itself is left out of both scans.
    EXPECT_FALSE(ColourInColumns(kRed, 341, 464));
    EXPECT_TRUE(ColourInColumns(kRed, 466, 587));
    // f' = 1/x is drawn on both sides.
    EXPECT_TRUE(ColourInColumns(kGrey, 341, 464));
    EXPECT_EQ(PixelAt(465, 60), kGreen);  // y axis
    EXPECT_EQ(PixelAt(580, 115), kGreen); // x axis
    EXPECT_EQ(PixelAt(340, 100), kBlack); // frame
}

TEST_F(SolverWindowTest, SteepCurveRunsUnderTheTopEdgeAndBreaksBeyondTheMargin) {
    Expand();
    // 10x leaves the area at x = 8/3 and goes beyond 200 pixels above it after x = 9.
    SetFunction("10x");
    // The curve must pass beneath the frame: every pixel of the top edge stays black even where
    // 10x crosses it. The column is printed on failure.
    for (int x = 340; x <= 588; ++x)
        ASSERT_EQ(PixelAt(x, 40), kBlack) << x;
    // At 3 pixels a unit, column 472 is x = 7/3, where the curve is 70 pixels above the axis, in
    // row 45. Column 473 is x = 8/3, 80 pixels up in row 35, above the frame. The line between
    // them must therefore paint row 41, the first row inside the edge.
    bool reachesEdge = false;
    for (int x = 466; x <= 480; ++x)
        reachesEdge = reachesEdge || PixelAt(x, 41) == kRed;
    EXPECT_TRUE(reachesEdge);
    // By column 480 x is 5 and the curve is 150 pixels above the axis. Red further right would
    // mean that off-area points had been pulled back into the plot.
    EXPECT_FALSE(ColourInColumns(kRed, 480, 587));
}

TEST_F(SolverWindowTest, InvalidFunctionShowsAxesWithoutFrame) {
    Expand();
    SetFunction("x");
    // The frame is seen with a valid function first, so its absence below proves that it was taken
    // away and not merely never drawn.
    EXPECT_EQ(PixelAt(340, 100), kBlack);
    SetFunction("x+");
    EXPECT_EQ(PixelAt(340, 100), SolverBackgroundColour());
    EXPECT_EQ(PixelAt(400, 40), SolverBackgroundColour());
    // An invalid function removes the frame and the curve, but the axes stay.
    EXPECT_EQ(PixelAt(465, 60), kGreen);
    EXPECT_FALSE(ColourInColumns(kRed, 341, 587));
}

TEST_F(SolverWindowTest, BandBetweenTheLimitsComesAndGoes) {
    Expand();
    // The graph of 0 lies along the x axis, in row 115, so the pixels checked in row 60 show
    // nothing but the background and the band.
    SetFunction("0");
    const QRgb background = PixelAt(480, 60);
    ASSERT_EQ(background, SolverBackgroundColour());
    // Limits 0 and 10 span columns 465 to 495 at 3 pixels a unit. Column 480 is x = 5, inside the
    // band; column 460 is x = -5/3, outside it.
    Edit(solver, IDC_SECOND_LIMIT).setText("10");
    // The band inverts what lies under it, channel by channel: a value of 200 becomes 55.
    EXPECT_EQ(PixelAt(480, 60),
              qRgb(255 - qRed(background), 255 - qGreen(background), 255 - qBlue(background)));
    EXPECT_EQ(PixelAt(460, 60), background);
    EXPECT_TRUE(solver.Fields().bandShown);
    // Equal limits leave no interval, so the band goes and the background must come back exactly.
    Edit(solver, IDC_SECOND_LIMIT).setText("0");
    EXPECT_EQ(PixelAt(480, 60), background);
}

TEST_F(SolverWindowTest, FirstClickOnAnInactiveWindowOnlyActivatesIt) {
    // Inactive followed by ClickActive is the sequence of a window brought forward by a mouse
    // click. That click is used up by the activation, so the first Click below changes nothing and
    // the second chooses the method.
    solver.OnActivate(Activation::Inactive);
    solver.OnActivate(Activation::ClickActive);
    Click(CentreOf(SolverSkin::SecantStrip));
    EXPECT_EQ(solver.Fields().method, RootMethod::NewtonRaphson);
    Click(CentreOf(SolverSkin::SecantStrip));
    EXPECT_EQ(solver.Fields().method, RootMethod::Secant);
    EXPECT_TRUE(solver.Strip(SolverSkin::SecantStrip).latched);
    EXPECT_FALSE(solver.Strip(SolverSkin::NewtonStrip).latched);
}

TEST_F(SolverWindowTest, MethodsAreARadioGroupAndAPressDraggedOffChangesNothing) {
    // Two different limits make it visible whether choosing a method copies the first to the
    // second: 5 survives bisection and becomes 2 with fixed point.
    Edit(solver, IDC_FIRST_LIMIT).setText("2");
    Edit(solver, IDC_SECOND_LIMIT).setText("5");
    const QPoint bisection = CentreOf(SolverSkin::BisectionStrip);
    Move(bisection);
    Press(bisection);
    // The button is still held during this move, so the release lands away from the strip where
    // the press began and the method must stay as it was.
    Move(QPoint(100, 150), Qt::LeftButton);
    Release(QPoint(100, 150));
    EXPECT_EQ(solver.Fields().method, RootMethod::NewtonRaphson);

    Click(bisection);
    EXPECT_EQ(solver.Fields().method, RootMethod::Bisection);
    EXPECT_EQ(Edit(solver, IDC_SECOND_LIMIT).text(), "5");
    // Fixed point starts from one point: the second limit follows the first.
    Click(CentreOf(SolverSkin::FixedPointStrip));
    EXPECT_EQ(solver.Fields().method, RootMethod::FixedPoint);
    EXPECT_EQ(Edit(solver, IDC_SECOND_LIMIT).text(), "2");
    EXPECT_EQ(solver.Fields().b, 2);
    // Strip states add up as 0 or 1, so a sum of 1 means exactly one method button is down. The
    // loop relies on the method strips being consecutive in StripIndex, from NewtonStrip to
    // FalsePositionStrip.
    int latched = 0;
    for (int i = SolverSkin::NewtonStrip; i <= SolverSkin::FalsePositionStrip; ++i)
        latched += solver.Strip(static_cast<SolverSkin::StripIndex>(i)).latched;
    EXPECT_EQ(latched, 1);
}

TEST_F(SolverWindowTest, ToolsAreARadioGroup) {
    Expand();
    Click(CentreOf(SolverSkin::ZoomStrip));
    EXPECT_EQ(solver.Fields().tool, PlotTool::Zoom);
    // The interval tool is latched when the window opens, so choosing zoom has to release it.
    EXPECT_FALSE(solver.Strip(SolverSkin::IntervalStrip).latched);
    Click(CentreOf(SolverSkin::PanStrip));
    EXPECT_EQ(solver.Fields().tool, PlotTool::Pan);
    EXPECT_TRUE(solver.Strip(SolverSkin::PanStrip).latched);
    EXPECT_FALSE(solver.Strip(SolverSkin::ZoomStrip).latched);
}

TEST_F(SolverWindowTest, EnterSolvesFromAnyControl) {
    // The function ends in an operator, so Enter writes two lines to the report: that the function
    // is wrong, and why.
    SetFunction("x^");
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_Return);
    EXPECT_EQ(Report(solver).Lines(),
              (std::vector<QString>{QString::fromUtf8(" La función es incorrecta!"),
                                    QString::fromUtf8(" La función termina en un operador.")}));

    SetFunction("x-3");
    Key(Report(solver), Qt::Key_Return);
    // Stops here on an empty report, since back() on an empty vector is undefined.
    ASSERT_FALSE(Report(solver).Lines().empty());
    EXPECT_EQ(Report(solver).Lines().back(), "3 (Aproximada)");
    EXPECT_EQ(Edit(solver, IDC_ROOT).text(), "3");
    // Any change of the function empties the root.
    SetFunction("x-3+0");
    EXPECT_EQ(Edit(solver, IDC_ROOT).text(), "");
}

TEST_F(SolverWindowTest, LongReportScrollsAndCopiesAsTabSeparatedLines) {
    // Newton-Raphson on x^2+1 never converges: the report runs to its row cap.
    SetFunction("x^2+1");
    Edit(solver, IDC_FIRST_LIMIT).setText("2");
    // Calls the solver directly, since the key path is covered by EnterSolvesFromAnyControl.
    solver.Solve();
    ReportList& report = Report(solver);
    ASSERT_GT(report.Lines().size(), 100u);
    // End puts the last line at the bottom of the view. With 120 lines and 10 visible, the first
    // visible becomes 110.
    Key(report, Qt::Key_End);
    EXPECT_EQ(report.FirstVisible(),
              static_cast<int>(report.Lines().size()) - report.VisibleLines());
    // A page is one line less than the view, so one line stays in sight as a link: from 110 with
    // 10 visible, the view goes to 101.
    Key(report, Qt::Key_PageUp);
    EXPECT_EQ(report.FirstVisible(), static_cast<int>(report.Lines().size()) -
                                         report.VisibleLines() - (report.VisibleLines() - 1));
    Key(report, Qt::Key_Home);
    EXPECT_EQ(report.FirstVisible(), 0);
    // With a row chosen, Up and Down move the choice; the view follows only when it must.
    const int firstRow = report.SelectedLine();
    Key(report, Qt::Key_Up);
    EXPECT_EQ(report.SelectedLine(), firstRow);
    EXPECT_EQ(report.FirstVisible(), 0);
    // As many steps down as there are visible lines push the choice past the bottom. With 10
    // visible and a first row of 1, the choice ends at 11 and the view starts at 11 - 10 + 1 = 2,
    // keeping the chosen row at the bottom.
    for (int i = 0; i < report.VisibleLines(); ++i)
        Key(report, Qt::Key_Down);
    EXPECT_EQ(report.SelectedLine(), firstRow + report.VisibleLines());
    EXPECT_EQ(report.FirstVisible(), report.SelectedLine() - report.VisibleLines() + 1);

    Key(report, Qt::Key_C, "c", Qt::ControlModifier);
    // SkipEmptyParts drops the empty piece after a final line break. It would drop blank report
    // lines too, so the count below holds only if the report has none.
    const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // Also guards the indexing and back() that follow.
    ASSERT_EQ(static_cast<std::size_t>(copied.size()), report.Lines().size());
    EXPECT_EQ(copied[1].split('\t').size(), 3);
    EXPECT_EQ(copied.back(), report.Lines().back());
}

TEST_F(SolverWindowTest, DoubleClickOnTheStripRollsUpAndBackToTheShapeItHad) {
    Expand();
    // The point must lie in the top 15 rows, the part that remains when the window is rolled up,
    // so that the same point can unroll it.
    DoubleClick(QPoint(100, 5));
    EXPECT_EQ(solver.size(), QSize(300, 15));
    EXPECT_TRUE(solver.Fields().rolled);
    DoubleClick(QPoint(100, 5));
    // Starting from the expanded shape shows that unrolling restores the earlier size and not
    // simply the collapsed 300 by 200.
    EXPECT_EQ(solver.size(), QSize(600, 400));
    EXPECT_FALSE(solver.Fields().rolled);
}

TEST_F(SolverWindowTest, EscapeClosesAsCancelAndCloseButtonAsOk) {
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_Escape);
    EXPECT_EQ(solver.result(), IDCANCEL);
    EXPECT_FALSE(solver.isVisible());

    // The same object is shown again, still holding IDCANCEL from the Escape, so the IDOK below
    // can only come from the close button.
    solver.show();
    const QPoint close(293, 7);
    Click(close);
    EXPECT_EQ(solver.result(), IDOK);
}

TEST_F(SolverWindowTest, PressesAndDragsLeavingTheWindowLeaveNoDragBehind) {
    Expand();
    SetFunction("x^2");
    Click(CentreOf(SolverSkin::PanStrip));
    Move(QPoint(450, 100));
    Press(QPoint(450, 100));
    // The pointer ends far outside the window with the left button still down, as a grabbed mouse
    // reports it during a drag.
    Move(QPoint(-500, 2000), Qt::LeftButton);
    // A right press and release in the middle of the left drag. The held buttons follow each step:
    // both after the press, the left alone after the release.
    Send(QEvent::MouseButtonPress, QPoint(-500, 2000), Qt::RightButton,
         Qt::LeftButton | Qt::RightButton);
    Send(QEvent::MouseButtonRelease, QPoint(-500, 2000), Qt::RightButton, Qt::LeftButton);
    Release(QPoint(-500, 2000));
    const SolverPointer& pointer = solver.Pointer();
    EXPECT_FALSE(pointer.panning || pointer.zoomDrag || pointer.titleDrag ||
                 pointer.selectionDrag || pointer.buttonPress);
    // The drag may have carried the curve out of sight. In that case the view must have moved from
    // its default origin of 125; otherwise some part of a curve must still be drawn.
    EXPECT_TRUE(ColourInColumns(kGrey, 341, 587) || ColourInColumns(kRed, 341, 587) ||
                solver.View().originX != 125);
}

} // namespace

TEST(SolverWorkKept, WhatWasTypedComesBackInTheNextWindow) {
    // Declared outside the inner block so that the same skin folder serves both windows.
    SolverSkinFolder skins;
    {
        // The inner block destroys the first window before the second is built, so what comes back
        // cannot come from a window that is still alive.
        TestSolver first;
        first.show();
        Edit(first, IDC_FUNCTION).setText("x^3+4x^2-10");
        Edit(first, IDC_FIRST_LIMIT).setText("1");
        Edit(first, IDC_SECOND_LIMIT).setText("2,5");
        Edit(first, IDC_TOLERANCE).setText("0.001");
        // The mouse helpers belong to the SolverWindowTest fixture, so the click is built here:
        // move, press, release. The move carries no button, and only the press reports the left
        // one as held.
        const QPoint bisection = CentreOf(SolverSkin::BisectionStrip);
        for (QEvent::Type type :
             {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(bisection), QPointF(first.mapToGlobal(bisection)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&first, &event);
        }
        // Without this check a click that missed would show up only later, as a method that seems
        // not to have been kept.
        ASSERT_EQ(first.Fields().method, RootMethod::Bisection);
    }
    TestSolver second;
    second.show();
    EXPECT_EQ(Edit(second, IDC_FUNCTION).text(), "x^3+4x^2-10");
    EXPECT_EQ(Edit(second, IDC_FIRST_LIMIT).text(), "1");
    // The text returns as it was entered, with its comma, while the value read from it is 2.5.
    EXPECT_EQ(Edit(second, IDC_SECOND_LIMIT).text(), "2,5");
    EXPECT_EQ(Edit(second, IDC_TOLERANCE).text(), "0.001");
    EXPECT_EQ(second.Fields().method, RootMethod::Bisection);
    EXPECT_TRUE(second.Strip(SolverSkin::BisectionStrip).latched);
    EXPECT_FALSE(second.Strip(SolverSkin::NewtonStrip).latched);
    EXPECT_EQ(second.Fields().b, 2.5);
    // Only the inputs come back; the second window starts without a report.
    EXPECT_TRUE(Report(second).Lines().empty());
}

TEST(SolverWorkKept, AFileThatMakesNoSenseStartsEmptyAndIsKeptAside) {
    SolverSkinFolder skins;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath creates the missing parent folders and also succeeds when the folder is already
    // there.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath("solver.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("quentar solver 1\nfuncion=x\nmetodo=9\n");
    // Closing writes out the buffered bytes, which must be on disk before the solver below is
    // built.
    file.close();
    TestSolver solver;
    solver.show();
    // The file is refused as a whole: its function line is not taken over either, and the field
    // starts empty.
    EXPECT_EQ(Edit(solver, IDC_FUNCTION).text(), "");
    EXPECT_TRUE(Report(solver).Lines().empty());
    EXPECT_TRUE(FindControl<QLabel>(solver, "work note").toolTip().contains("estaba dañado"));
    QFile aside(QDir(folder).filePath("solver.txt.bak"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The copy set aside must match the original byte for byte, so that the user's work can still
    // be recovered from it.
    EXPECT_EQ(aside.readAll(), "quentar solver 1\nfuncion=x\nmetodo=9\n");
}

TEST_F(SolverWindowTest, TheReportsMenuCopiesAndSavesTheReportAndThePlot) {
    // Answers the menus and dialogs from the lists filled below and records the entries and
    // prompts shown, so no modal window waits for a user.
    ModalAnswers modals;
    QTemporaryDir dir;
    // The event goes to the report itself, which needs the position both in its own coordinates
    // and on the screen.
    const auto menuOnReport = [this] {
        ReportList& report = Report(solver);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                report.mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(&report, &event);
    };
    Expand();
    // Nothing to copy or save before a run: only the plot, and the angles' unit.
    menuOnReport();
    ASSERT_EQ(modals.menuEntries.size(), 1u);
    EXPECT_EQ(modals.menuEntries[0],
              (std::vector<QString>{QString::fromUtf8("Co&piar gráfica"),
                                    QString::fromUtf8("Guardar &gráfica..."),
                                    QString::fromUtf8("Ángulos en &radianes\tF7")}));

    SetFunction("x^2-2");
    // Newton-Raphson starts from the first limit. From 1, f = -1 and f' = 2, so the first step
    // goes to 1 + 1/2 = 1.5.
    Edit(solver, IDC_FIRST_LIMIT).setText("1");
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_Return);
    modals.choices = {"&Copiar informe"};
    menuOnReport();
    EXPECT_EQ(QApplication::clipboard()->text(), Report(solver).PlainText());

    // CSV: the run, the column names, each iteration with every digit, then the verdict.
    modals.choices = {"Guardar &informe..."};
    // The name is given without an extension; the file is looked for below as newton.csv, so
    // saving has to add it.
    modals.files = {dir.filePath("newton")};
    menuOnReport();
    // CSV lines end in CR LF and text lines in LF, hence the separator argument. Skipping empty
    // parts drops the piece after the last line end. EXPECT is used because ASSERT cannot return
    // from a lambda that yields a value.
    const auto readLines = [](const QString& path, const char* end) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(end, Qt::SkipEmptyParts);
    };
    QStringList lines = readLines(dir.filePath("newton.csv"), "\r\n");
    // Eight is the least a run can give: five lines about the run, the column names, one iteration
    // and the verdict.
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{QString::fromUtf8("# Método de Newton Raphson"), "# f(x) = x^2-2",
                           "# a = 1", "# b = 0", "# tolerancia = 0.000001 %"}));
    EXPECT_EQ(lines[5], "i,xi,error (%)");
    // The error is relative to the new value: |1.5 - 1| / 1.5 is 33.33 %.
    EXPECT_EQ(lines[6], "1,1.5,33.33333333333333");
    // The line before the verdict is the last iteration, written with full precision, while the
    // verdict gives the root rounded.
    EXPECT_TRUE(lines[lines.size() - 2].contains("1.414213562373095"));
    EXPECT_EQ(lines.back(), "# 1.414213562 (Aproximada)");

    // The other CSV type: semicolons and decimal commas; text: the run, then the report.
    modals.choices = {"Guardar &informe..."};
    modals.files = {dir.filePath("newton-es")};
    modals.fileTypes = {QStringLiteral("CSV (punto y coma y coma decimal) (*.csv)")};
    menuOnReport();
    lines = readLines(dir.filePath("newton-es.csv"), "\r\n");
    ASSERT_GE(lines.size(), 8);
    // With the comma as decimal sign the cells have to be separated by semicolons, or 1,5 would
    // read as two cells.
    EXPECT_EQ(lines[6], "1;1,5;33,33333333333333");
    modals.choices = {"Guardar &informe..."};
    // The same base name as the first CSV, but the chosen type gives it .txt, so nothing is
    // overwritten and no question comes up.
    modals.files = {dir.filePath("newton")};
    modals.fileTypes = {QStringLiteral("Texto (*.txt)")};
    menuOnReport();
    lines = readLines(dir.filePath("newton.txt"), "\n");
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[1], "f(x) = x^2-2");
    EXPECT_EQ(lines[5], QString::fromUtf8("Método de Newton Raphson"));
    EXPECT_EQ(lines.back(), "1.414213562 (Aproximada)");

    // The plot for print: red where f is drawn, on white.
    modals.choices = {QString::fromUtf8("Guardar &gráfica...")};
    modals.files = {dir.filePath("curva.png")};
    menuOnReport();
    const QImage picture(dir.filePath("curva.png"));
    ASSERT_FALSE(picture.isNull());
    int red = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Each comparison adds 0 or 1. The bounds are loose because smoothing mixes the red
            // with the white around it.
            red += qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
            white += p == qRgb(255, 255, 255);
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, picture.width() * picture.height() / 2);
    // No box appeared in any of the saves, neither an error nor a question about replacing a file.
    EXPECT_TRUE(modals.prompts.empty());
}

namespace {

// Fill the answers in ModalAnswers before calling. The menu runs inside sendEvent, so the chosen
// action is finished when this returns.
void OpenReportMenu(const CSolverDlg& solver) {
    ReportList& report = Report(solver);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            report.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&report, &event);
}

// Pixels of about this colour: the picture's lines are smoothed at their edges.
int PixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts when each channel is within 25 of the wanted one: for a channel of
            // 200, from 175 to 225.
            count += std::abs(qRed(p) - colour.red()) <= 25 &&
                     std::abs(qGreen(p) - colour.green()) <= 25 &&
                     std::abs(qBlue(p) - colour.blue()) <= 25;
        }
    return count;
}

} // namespace

TEST_F(SolverWindowTest, APlotSavedOverAnExistingNameIsAskedAboutWithItsExtension) {
    ModalAnswers modals;
    QTemporaryDir dir;
    const QString svg = dir.filePath("curva.svg");
    {
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // Each save supplies its menu choice and file name anew.
    const auto saveAs = [&](const QString& name) {
        modals.choices = {QString::fromUtf8("Guardar &gráfica...")};
        modals.files = {name};
        OpenReportMenu(solver);
    };
    // The typed name has no extension and no file is called just that. The clash appears only once
    // .svg is added, so the question must come after that and name curva.svg.
    saveAs(dir.filePath("curva"));
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "curva.svg ya existe. ¿Desea reemplazarlo?");
    QFile kept(svg);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // No answer was set for the question, and the old content must survive that.
    EXPECT_EQ(kept.readAll(), "old");
    // Closed here so that the window can replace the file and it can be opened again below.
    kept.close();

    modals.buttons = {QMessageBox::Yes};
    saveAs(dir.filePath("curva"));
    // Prompts add up over the test, so the second save has asked once more.
    EXPECT_EQ(modals.prompts.size(), 2u);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("<svg"));
}

TEST_F(SolverWindowTest, SavedAndCopiedPlotsCarryTheRunsPictureUpToTheChosenRowUntilAnEdit) {
    ModalAnswers modals;
    QTemporaryDir dir;
    // Pass names with their .svg extension, since the same path is read back after saving. The
    // result is the set of stroke colours in the picture, which tells which layers were drawn.
    const auto savedStrokes = [&](const char* name) {
        modals.choices = {QString::fromUtf8("Guardar &gráfica...")};
        modals.files = {dir.filePath(name)};
        OpenReportMenu(solver);
        return SvgStrokeColours(dir.filePath(name));
    };
    // Clearing the clipboard first makes sure that a picture from an earlier copy cannot pass for
    // this one.
    const auto copied = [&] {
        QApplication::clipboard()->clear();
        modals.choices = {QString::fromUtf8("Co&piar gráfica")};
        OpenReportMenu(solver);
        return QApplication::clipboard()->image();
    };
    Expand();
    SetFunction("x^2-2");
    Edit(solver, IDC_FIRST_LIMIT).setText("1");
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_Return);

    // Right after the run the last row is chosen: every step, the last one stronger.
    const std::set<QString> run = savedStrokes("newton.svg");
    EXPECT_TRUE(run.count(kHandoutRed.name()));
    EXPECT_TRUE(run.count(kHandoutOverlayLine.name()));
    EXPECT_TRUE(run.count(kHandoutOverlayChosenLine.name()));
    const QImage picture = copied();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), kHandoutSize);
    // A count and not an exact pixel, since smoothing leaves few pixels of the pure colour in a
    // thin line.
    EXPECT_GT(PixelsNear(picture, kHandoutOverlayChosenLine), 20);

    // The first row chosen: only its step, which is the chosen one.
    Key(Report(solver), Qt::Key_Home);
    const std::set<QString> first = savedStrokes("primera.svg");
    EXPECT_TRUE(first.count(kHandoutOverlayChosenLine.name()));
    EXPECT_FALSE(first.count(kHandoutOverlayLine.name()));

    // An edit takes the picture away from the window and from its handouts.
    SetFunction("x^2-2+0");
    // Adding 0 keeps the curve the same, so f is still drawn in red while both overlay colours
    // must be gone: the edit of the text is what drops the run.
    const std::set<QString> edited = savedStrokes("editada.svg");
    EXPECT_TRUE(edited.count(kHandoutRed.name()));
    EXPECT_FALSE(edited.count(kHandoutOverlayLine.name()));
    EXPECT_FALSE(edited.count(kHandoutOverlayChosenLine.name()));
    const QImage plain = copied();
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(PixelsNear(plain, kHandoutOverlayChosenLine), 0);
    EXPECT_TRUE(modals.prompts.empty());
}

TEST_F(SolverWindowTest, TheReportsMenuSavesTheRunsPdfWorksheetWhileTheReportAnswersTheFields) {
    ModalAnswers modals;
    QTemporaryDir dir;
    const QString sheet = QString::fromUtf8("Guardar &hoja PDF...");
    Expand();
    SetFunction("x^2-2");
    Edit(solver, IDC_FIRST_LIMIT).setText("1");
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_Return);
    modals.choices = {sheet};
    // Saved without an extension and read back as hoja.pdf.
    modals.files = {dir.filePath("hoja")};
    OpenReportMenu(solver);
    const QString text = PdfText(dir.filePath("hoja.pdf"));
    // The phrase with the column names runs straight into the first iteration, so it also checks
    // the order of the table: step 1, value 1.5, error 33.33333333.
    for (const char* phrase :
         {"f(x) = x^2-2", "f'(x) = ", "Método: Newton-Raphson", "a: 1", "Tolerancia: 0.000001 %",
          "i xi error (%) 1 1.5 33.33333333", "1.414213562"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n"
                                                              << text.toStdString();
    EXPECT_TRUE(modals.prompts.empty());

    // A field changed since the run: the report no longer says what the sheet would name.
    Edit(solver, IDC_FIRST_LIMIT).setText("2");
    // Drops the entries of the earlier menu, so that entry 0 below belongs to the one opened next.
    modals.menuEntries.clear();
    OpenReportMenu(solver);
    ASSERT_EQ(modals.menuEntries.size(), 1u);
    EXPECT_EQ(std::count(modals.menuEntries[0].begin(), modals.menuEntries[0].end(), sheet), 0);

    // A folder that is not there: said in a box, nothing written.
    Key(Edit(solver, IDC_FUNCTION), Qt::Key_Return);
    // The new run has made the report agree with the fields again, so the worksheet entry is back
    // and can be chosen.
    modals.choices = {sheet};
    modals.files = {dir.filePath("falta/hoja.pdf")};
    OpenReportMenu(solver);
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "No se pudo guardar hoja.pdf: la carpeta no existe.");
    // The missing folder must not be created on the way to the failure.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("falta")));
}
