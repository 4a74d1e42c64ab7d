/*
 * Drives a skinned window through real Qt events and checks which handlers run, in what order and
 * with what arguments. A probe subclass turns its mouse, paint and activation calls into strings
 * in one shared list, which the tests compare whole. Showing a window already adds entries, so
 * tests clear the list before the step they examine. Others read pixels of the surface and of the
 * grabbed window, or run the modal loop and check its result. Where a call arrives late, as with
 * activation, the test has to let the event loop run before it looks.
 */
#include "platform/SkinnedWindow.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Two different colours, so a pixel tells whether the erase or the paint handler set it last.
constexpr QRgb kErased = qRgb(0, 0, 160);
constexpr QRgb kPainted = qRgb(200, 0, 0);

// Overrides the window's handlers to log their calls. The public flags switch its answers during a
// test, so one window can serve several cases.
class ProbeWindow : public SkinnedWindow {
  public:
    explicit ProbeWindow(QWidget* parent = nullptr) : SkinnedWindow(parent, true) {}

    std::vector<std::string> calls;
    bool consumeEnter = false;
    bool ownShape = false;
    int iconRemovals = 0;
    // Counts Return before deciding whether to consume it, so keys passed on are counted as well.
    int returnKeysSeen = 0;

    void RemoveNotificationIcon() override { ++iconRemovals; }

  protected:
    // Builds entries such as "LDown 1 10,20": the handler, the flags as a decimal number, then x
    // and y.
    void Record(const char* name, unsigned flags, int x, int y) {
        calls.push_back(std::string(name) + " " + std::to_string(flags) + " " + std::to_string(x) +
                        "," + std::to_string(y));
    }
    void OnLButtonDown(unsigned f, int x, int y) override { Record("LDown", f, x, y); }
    void OnLButtonUp(unsigned f, int x, int y) override { Record("LUp", f, x, y); }
    void OnLButtonDblClk(unsigned f, int x, int y) override { Record("LDbl", f, x, y); }
    void OnRButtonDown(unsigned f, int x, int y) override { Record("RDown", f, x, y); }
    void OnRButtonUp(unsigned f, int x, int y) override { Record("RUp", f, x, y); }
    void OnRButtonDblClk(unsigned f, int x, int y) override { Record("RDbl", f, x, y); }
    void OnMouseMove(unsigned f, int x, int y) override { Record("Move", f, x, y); }
    // True means the window has set its own shape; false leaves the choice to the base class,
    // which goes back to the arrow.
    bool OnSetCursor() override {
        if (ownShape)
            SetPointer(QCursor(Qt::CrossCursor));
        return ownShape;
    }
    void OnEraseBackground(DeviceContext& dc) override {
        calls.push_back("erase");
        dc.FillRect(Rect{0, 0, dc.Width(), dc.Height()}, kErased);
    }
    // Paints a single pixel, so the rest of the surface still shows what the erase step left.
    void OnPaint(DeviceContext& dc) override {
        calls.push_back("paint");
        dc.SetPixel(1, 1, kPainted);
    }
    void OnActivate(Activation state) override {
        calls.push_back(state == Activation::Inactive ? "inactive"
                        : state == Activation::Active ? "active"
                                                      : "click-active");
    }
    // Returning true consumes the key, so it neither ends the dialog nor reaches a control.
    bool PreTranslateKeyDown(int key) override {
        if (key == Qt::Key_Return)
            ++returnKeysSeen;
        if (consumeEnter && key == Qt::Key_Return) {
            calls.push_back("enter");
            return true;
        }
        return false;
    }
};

} // namespace

TEST(SkinnedWindow, MouseEventsBecomeHandlerCallsWithFlagsAndClientPoints) {
    ProbeWindow window;
    window.resize(300, 200);
    window.show();
    // Drops the erase and paint entries that showing the window produced.
    window.calls.clear();

    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseMove(&window, QPoint(15, 22));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(15, 22));
    QTest::mousePress(&window, Qt::RightButton, Qt::ControlModifier, QPoint(299, 0));
    QTest::mouseRelease(&window, Qt::RightButton, Qt::ShiftModifier, QPoint(299, 0));
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));

    // The flags add up: 1 for the left button, 2 for the right, 4 for Shift, 8 for Control. A
    // right press with Control gives 2 + 8 = 10, and the right release with Shift gives 4, because
    // the released button no longer counts. The double click arrives as a single LDbl with no
    // LDown before it.
    const std::vector<std::string> expected = {
        "LDown 1 10,20", "Move 1 15,22", "LUp 0 15,22", "RDown 10 299,0",
        "RUp 4 299,0",   "LDbl 1 40,5",  "LUp 0 40,5",
    };
    EXPECT_EQ(window.calls, expected);
    // The reported position is that of the last mouse event, in screen coordinates.
    EXPECT_EQ(window.CursorScreenPos(), window.mapToGlobal(QPoint(40, 5)));
}

// The shape is asked for again on each move, so every step moves to a new point, and the cross
// must not outlast the flag that asked for it.
TEST(SkinnedWindow, PointerShapeIsTheArrowUnlessTheWindowSetsOne) {
    ProbeWindow window;
    window.resize(100, 100);
    window.show();
    QTest::mouseMove(&window, QPoint(5, 5));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    window.ownShape = true;
    QTest::mouseMove(&window, QPoint(6, 6));
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
    window.ownShape = false;
    QTest::mouseMove(&window, QPoint(7, 7));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

// Showing erases then paints the surface, and the screen is a copy of it.
TEST(SkinnedWindow, SurfaceIsErasedPaintedAndShown) {
    ProbeWindow window;
    window.resize(60, 40);
    window.show();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"erase", "paint"}));
    ASSERT_EQ(window.Surface().size(), QSize(60, 40));
    EXPECT_EQ(window.Surface().pixel(1, 1), kPainted);
    // The last column and row, so a surface or fill one pixel short would fail.
    EXPECT_EQ(window.Surface().pixel(59, 39), kErased);

    const QImage screen = window.grab().toImage();
    EXPECT_EQ(screen.pixel(1, 1), kPainted);
    EXPECT_EQ(screen.pixel(30, 20), kErased);

    // Drawing through a client context reaches the screen too.
    window.ClientDC().FillRect(Rect{10, 10, 20, 20}, qRgb(0, 255, 0));
    // The pixel lies inside the rectangle just filled; no repaint handler draws it, so it can only
    // come from the kept surface.
    EXPECT_EQ(window.grab().toImage().pixel(15, 15), qRgb(0, 255, 0));
}

TEST(SkinnedWindow, ResizingKeepsTheSurfaceTheClientSize) {
    ProbeWindow window;
    window.resize(300, 200);
    window.show();
    window.calls.clear();
    const QPoint at = window.WindowRect().topLeft();
    // Only the size changes here. The new surface must be erased out to its far corner, with one
    // erase and one paint rather than a redraw for each step of the resize.
    window.MoveWindow(QRect(at, QSize(600, 400)), true);
    EXPECT_EQ(window.Surface().size(), QSize(600, 400));
    EXPECT_EQ(window.Surface().pixel(599, 399), kErased);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"erase", "paint"}));

    window.calls.clear();
    window.MoveWindow(QRect(at + QPoint(5, 7), QSize(600, 400)), true);
    EXPECT_EQ(window.WindowRect().topLeft(), at + QPoint(5, 7));
    EXPECT_TRUE(window.calls.empty()) << "a move without resizing needs no redraw";
}

namespace {
// exec() blocks until the dialog ends, so the key is queued first and is sent from inside the
// modal loop.
int RunWithKey(ProbeWindow& window, QWidget* target, Qt::Key key) {
    QTimer::singleShot(0, target, [target, key] { QTest::keyClick(target, key); });
    // A stray modal loop must not hang the test run.
    QTimer::singleShot(2000, &window, [&window] { window.done(-1); });
    // A result of -1 comes from the two-second limit; it matches neither IDOK nor IDCANCEL, so a
    // key that fails to close the window fails the test.
    return window.exec();
}
} // namespace

TEST(SkinnedWindow, EnterEndsWithOkAndEscapeWithCancel) {
    ProbeWindow window;
    EXPECT_EQ(RunWithKey(window, &window, Qt::Key_Return), IDOK);
    EXPECT_EQ(RunWithKey(window, &window, Qt::Key_Escape), IDCANCEL);

    // Enter typed into a control reaches the window too, and the window sees it once.
    auto* edit = new QLineEdit(&window);
    // The first run already counted one Return, so the count starts again for the line edit.
    window.returnKeysSeen = 0;
    EXPECT_EQ(RunWithKey(window, edit, Qt::Key_Return), IDOK);
    // A key the line edit does not use travels up to its parent, so the window could meet the same
    // press twice; it must count only once.
    EXPECT_EQ(window.returnKeysSeen, 1);
}

// With Return consumed, the dialog stays open until Escape. Had Return got through, the result
// would be IDOK. The typed characters must still arrive in the edit unchanged.
TEST(SkinnedWindow, WindowSeesKeysOfItsControlsFirst) {
    ProbeWindow window;
    window.consumeEnter = true;
    auto* edit = new QLineEdit(&window);
    QTimer::singleShot(0, edit, [edit] {
        QTest::keyClicks(edit, QStringLiteral("x+1"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    EXPECT_EQ(window.exec(), IDCANCEL);
    EXPECT_EQ(edit->text(), QStringLiteral("x+1"));
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "enter"), window.calls.end());
}

// The tool window does not override the removal, so its base version has to hand the request to
// its parent.
TEST(SkinnedWindow, NotificationIconIsRemovedByTheWindowThatOwnsIt) {
    ProbeWindow owner;
    SkinnedWindow tool(&owner, true);
    tool.RemoveNotificationIcon();
    EXPECT_EQ(owner.iconRemovals, 1);
}

// An activation followed at once by a press counts as a click activation and reaches the
// window before the press; without a press it is a plain activation.
TEST(SkinnedWindow, ActivationByClickComesBeforeThePress) {
    ProbeWindow first, second;
    first.setGeometry(0, 0, 100, 100);
    second.setGeometry(200, 0, 100, 100);
    first.show();
    second.show();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isActiveWindow(); }));
    // Lets a delayed activation call arrive before the list is cleared; otherwise it would turn up
    // among the next entries.
    QTest::qWait(100);
    first.calls.clear();

    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.isActiveWindow(); }));
    // Losing activation is checked without a further wait: it is not held back to see whether a
    // press follows.
    EXPECT_EQ(first.calls, (std::vector<std::string>{"inactive"}));

    first.calls.clear();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isActiveWindow(); }));
    QTest::mousePress(&first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Time for a second, plain activation to show itself if the press had not replaced it.
    QTest::qWait(100);
    const std::vector<std::string> byClick = {"click-active", "LDown 1 5,5"};
    EXPECT_EQ(first.calls, byClick);
    QTest::mouseRelease(&first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.isActiveWindow(); }));
    first.calls.clear();
    first.activateWindow();
    // A plain activation is reported only once no press has followed, so the test waits for the
    // entry instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.calls.size() == 1; }));
    EXPECT_EQ(first.calls, (std::vector<std::string>{"active"}));
}
