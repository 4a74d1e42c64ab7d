// The report list on the offscreen platform: columns, scroll bars, dimming, odd sizes, the
// focus mark.
#include "platform/ReportList.h"

#include "platform/FocusMark.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Delivers the event straight to the list, so the list needs no visible window and `at` may lie
// outside it. `held` is the button state after the event: the left button for a press or drag,
// none for a release.
void SendMouse(ReportList& list, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(list.mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&list, &event);
}

// The angle is in eighths of a degree, 120 to a wheel notch; a negative y turns towards the end of
// the report. The pixel delta is left null, so the list has to work from the angle.
void Wheel(ReportList& list, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(10, 10);
    QWheelEvent event(at, list.mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &event);
}

// The row number becomes the first cell, and TABs inside `cells` separate further columns.
void AddRows(ReportList& list, int count, const std::string& cells) {
    for (int i = 0; i < count; ++i)
        list.AddLine(std::to_string(i) + "\t" + cells);
}

// The brightest green drawn in the list.
int BrightestGreen(ReportList& list) {
    // Grabbing renders the widget without showing it; a list without area gives no pixels and the
    // result stays 0.
    const QImage image = list.grab().toImage();
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            brightest = std::max(brightest, qGreen(image.pixel(x, y)));
    return brightest;
}

} // namespace

// Stops are given in dialog units but starts come back in pixels: 20 and 60 become 30 and 90 here.
// The test adds ever wider lines to one list, so each check relies on the widths left by the lines
// before it.
TEST(ReportList, ColumnsFollowTheWidestCellAndTheStopsInDialogUnits) {
    ReportList list;
    const QFontMetrics metrics(list.font());
    list.SetTabStops({20, 60});
    list.AddLine("1\t2\t3");
    EXPECT_EQ(list.ColumnStarts(), (std::vector<int>{0, 30, 90})) << "short cells keep the stops";

    const QString heading = QStringLiteral("Título sin columnas, más ancho que todas ellas");
    // Without a TAB the heading is no cell of the first column. If it counted as one, it would
    // push the second column far past 30.
    list.AddLine(heading.toStdString());
    EXPECT_EQ(list.ColumnStarts(), (std::vector<int>{0, 30, 90})) << "a line without TABs";
    EXPECT_GT(list.ContentWidth(), metrics.horizontalAdvance(heading)) << "is drawn whole";

    const QString wide = QStringLiteral("~-12345678901");
    list.AddLine("2\t" + wide.toStdString() + "\t4\t5");
    const std::vector<int> starts = list.ColumnStarts();
    // Stops the test before the indexing below if a column is missing.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[1], 30);
    EXPECT_GT(starts[2], 30 + metrics.horizontalAdvance(wide)) << "a long cell moves the column";
    // Only two stops were set, so the fourth column has none and follows the widest cell of the
    // third.
    EXPECT_GT(starts[3], starts[2] + metrics.horizontalAdvance(QStringLiteral("4")));
    EXPECT_GE(list.ContentWidth(), starts[3] + metrics.horizontalAdvance(QStringLiteral("5")));

    // Clearing drops the measured widths but keeps the tab stops, which is why the second column
    // is back at 30 and not at 0 plus a narrow cell.
    list.ClearLines();
    list.AddLine("a\tb");
    EXPECT_EQ(list.ColumnStarts(), (std::vector<int>{0, 30})) << "a new report starts narrow";
    EXPECT_EQ(list.Lines(), std::vector<QString>{QStringLiteral("a\tb")});
}

// The fifth column's stop lies at 187 pixels, beyond the list's 150, so the report must scroll
// sideways, while three lines fit the height and need no vertical bar.
TEST(ReportList, WideReportScrollsSidewaysByKeysAndWheels) {
    ReportList list;
    list.resize(150, 120);
    list.SetTabStops({20, 55, 90, 125});
    list.AddLine("Método de la Bisección");
    list.AddLine(std::string(76, '-'));
    list.AddLine("2\t~-1234567891\t~-1234567891\t~-1234567891\t100");
    EXPECT_TRUE(list.VerticalBar().isEmpty());
    ASSERT_FALSE(list.HorizontalBar().isEmpty());
    EXPECT_EQ(list.HorizontalBar().bottom(), list.height() - 1);

    QTest::keyClick(&list, Qt::Key_Right);
    // Kept as the size of one key step, to check at the end that Left goes back by the same
    // amount.
    const int step = list.LeftOffset();
    EXPECT_GT(step, 0);
    Wheel(list, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_GT(list.LeftOffset(), step) << "Shift with the wheel";
    const int shifted = list.LeftOffset();
    Wheel(list, QPoint(-120, 0));
    EXPECT_GT(list.LeftOffset(), shifted) << "a horizontal wheel";
    // Far more presses than the report needs, so the offset has to be held at its limit. With no
    // vertical bar that limit is the content width less the whole list width.
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(list.LeftOffset(), list.ContentWidth() - list.width()) << "stops at the end";
    Wheel(list, QPoint(0, 120));
    EXPECT_EQ(list.FirstVisible(), 0) << "the plain wheel stays vertical";
    QTest::keyClick(&list, Qt::Key_Left);
    // One step back from the end also shows that the plain wheel above left the sideways offset
    // alone.
    EXPECT_EQ(list.LeftOffset(), list.ContentWidth() - list.width() - step);

    // The dashed rule spans the report but does not widen it.
    list.ClearLines();
    // 200 dashes would be much wider than the list if they were measured like text.
    list.AddLine(std::string(200, '-'));
    EXPECT_TRUE(list.HorizontalBar().isEmpty());
}

// Sixty rows cannot fit 100 pixels, so the vertical bar is present. Its rectangle is read once and
// reused, since neither the size nor the line count changes afterwards.
TEST(ReportList, ThumbDragsAndTrackClicksScroll) {
    ReportList list;
    list.resize(200, 100);
    AddRows(list, 60, "1.5\t2");
    const QRect bar = list.VerticalBar();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_EQ(bar.right(), list.width() - 1);
    // A page is one line less than what is visible, so one line stays in view as a link between
    // pages.
    const int page = list.VisibleLines() - 1;

    // A click on the track below the thumb pages down, above it pages up.
    SendMouse(list, QEvent::MouseButtonPress, QPoint(bar.center().x(), bar.bottom() - 1),
              Qt::LeftButton);
    SendMouse(list, QEvent::MouseButtonRelease, QPoint(bar.center().x(), bar.bottom() - 1),
              Qt::NoButton);
    EXPECT_EQ(list.FirstVisible(), page);
    // After paging down the thumb no longer touches the top, so y = 0 is now track above it.
    SendMouse(list, QEvent::MouseButtonPress, QPoint(bar.center().x(), 0), Qt::LeftButton);
    SendMouse(list, QEvent::MouseButtonRelease, QPoint(bar.center().x(), 0), Qt::NoButton);
    EXPECT_EQ(list.FirstVisible(), 0);

    // The thumb, grabbed at its top, follows the pointer to the end and stays there.
    SendMouse(list, QEvent::MouseButtonPress, QPoint(bar.center().x(), 1), Qt::LeftButton);
    // The middle of the bar must give a position strictly between both ends; a drag that jumped
    // straight to an end would fail here.
    SendMouse(list, QEvent::MouseMove, QPoint(bar.center().x(), bar.height() / 2), Qt::LeftButton);
    const int middle = list.FirstVisible();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 60 - list.VisibleLines());
    // The pointer is far below the 100-pixel list. The drag goes on outside it and stops at the
    // last position, 60 less the visible lines.
    SendMouse(list, QEvent::MouseMove, QPoint(bar.center().x(), 500), Qt::LeftButton);
    EXPECT_EQ(list.FirstVisible(), 60 - list.VisibleLines());
    SendMouse(list, QEvent::MouseButtonRelease, QPoint(bar.center().x(), 500), Qt::NoButton);
    // A move with no button held, back to the top: if the release had not ended the drag, the
    // report would jump to its first line.
    SendMouse(list, QEvent::MouseMove, QPoint(bar.center().x(), 0), Qt::NoButton);
    EXPECT_EQ(list.FirstVisible(), 60 - list.VisibleLines()) << "released, the thumb stays";
}

// Presses on the text are the window's (its buttons and drags), as they were before the bars.
TEST(ReportList, PressesOnTheTextGoToTheWindow) {
    ReportList list;
    list.resize(200, 100);
    AddRows(list, 60, "1.5");
    // Qt offers a mouse event that a widget ignores to its parent, which is how the press reaches
    // the window. The accepted flag therefore tells who gets it.
    QMouseEvent onText(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &onText);
    EXPECT_FALSE(onText.isAccepted());
    const QPoint onBar = list.VerticalBar().center();
    QMouseEvent onTrack(QEvent::MouseButtonPress, QPointF(onBar), QPointF(onBar), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &onTrack);
    EXPECT_TRUE(onTrack.isAccepted());
    // The release belongs to whoever took the press, so after a press on the bar the list must
    // keep this one too.
    QMouseEvent trackRelease(QEvent::MouseButtonRelease, QPointF(onBar), QPointF(onBar),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &trackRelease);
    EXPECT_TRUE(trackRelease.isAccepted());

    // A press on the text released over the bar ends the window's press, not the list's.
    QApplication::sendEvent(&list, &onText);
    QMouseEvent releaseOnBar(QEvent::MouseButtonRelease, QPointF(onBar), QPointF(onBar),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &releaseOnBar);
    EXPECT_FALSE(releaseOnBar.isAccepted());
}

// Dimming may change only the drawing. The brightest green pixel stands for the text's colour, and
// the clipboard shows that the copied text is unaffected.
TEST(ReportList, DimmedReportReadsDarkerAndCopiesTheSame) {
    ReportList list;
    list.resize(200, 60);
    list.AddLine("1\t1.365230016\t0.5");
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(BrightestGreen(list), 255);

    list.SetDimmed(true);
    // No pixel may be brighter than the dimmed text colour, so nothing in the list keeps the full
    // 255.
    EXPECT_EQ(BrightestGreen(list), qGreen(list.TextColour()));
    EXPECT_LT(qGreen(list.TextColour()), 200);
    EXPECT_GT(qGreen(list.TextColour()), 120) << "still reads on black";
    // Emptied first, or the text of the earlier copy would let the comparison pass without a new
    // one.
    QApplication::clipboard()->clear();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), copied);

    list.SetDimmed(false);
    EXPECT_EQ(BrightestGreen(list), 255);
}

// Sizes with no width, no height or neither, plus one smaller than a row, go through painting,
// keys, wheel and mouse. Divisions by a zero track or page would show up here.
TEST(ReportList, ZeroSizedListStaysWorking) {
    for (const QSize size : {QSize(0, 0), QSize(0, 100), QSize(200, 0), QSize(3, 3)}) {
        ReportList list;
        list.resize(size);
        list.SetTabStops({20, 55, 90, 125});
        AddRows(list, 150, "~-1234567891\t~-1234567891\t~-1234567891\t100");
        list.grab();
        QTest::keyClick(&list, Qt::Key_End);
        QTest::keyClick(&list, Qt::Key_Right);
        // Three notches down when the list is already at its end, so the position must not run
        // past it.
        Wheel(list, QPoint(0, -360));
        Wheel(list, QPoint(0, -360), Qt::ShiftModifier);
        SendMouse(list, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
        SendMouse(list, QEvent::MouseMove, QPoint(1, 90), Qt::LeftButton);
        SendMouse(list, QEvent::MouseButtonRelease, QPoint(1, 90), Qt::NoButton);
        list.grab();
        // At least one line counts as visible even with no height; otherwise the last position
        // would be 150, past the last row.
        EXPECT_GE(list.VisibleLines(), 1) << size.width() << "x" << size.height();
        EXPECT_EQ(list.FirstVisible() + list.VisibleLines(), 150)
            << size.width() << "x" << size.height() << ": still at the end";
        EXPECT_GE(list.LeftOffset(), 0);
        // With zero width the furthest offset is the whole content width, so this bound holds for
        // each size in the loop.
        EXPECT_LE(list.LeftOffset(), list.ContentWidth());
    }
}

// The focus moves from the other widget to the list and back, and one corner pixel is compared
// each time, so the mark must both appear and go away.
TEST(ReportList, KeyboardFocusFramesTheListInTheMark) {
    QWidget window;
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    ReportList list(&window);
    list.setGeometry(0, 20, 200, 100);
    list.setFocusPolicy(Qt::TabFocus);
    AddRows(list, 3, "1.5\t2.5");
    // Widgets get the focus only in an active window, so the window is shown, activated and given
    // its pending events before any focus change.
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // The top left pixel and one on the last row of the 100-pixel list, so a frame cut off at the
    // bottom is noticed.
    const QPoint corner(0, 0), bottom(100, 99);
    other.setFocus(Qt::TabFocusReason);
    EXPECT_NE(list.grab().toImage().pixel(corner), kFocusMarkColour);

    list.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list.hasFocus());
    const QImage focused = list.grab().toImage();
    EXPECT_EQ(focused.pixel(corner), kFocusMarkColour);
    EXPECT_EQ(focused.pixel(bottom), kFocusMarkColour);

    other.setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(list.hasFocus());
    EXPECT_NE(list.grab().toImage().pixel(corner), kFocusMarkColour);
}
