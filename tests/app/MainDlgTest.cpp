/*
 * Drives the launcher window with synthetic Qt events and checks its pixels, its window state and
 * the tools it opens. The fixture sends mouse events straight to the window and then reads its
 * surface, where the flat-coloured skin files tie each colour to one picture of one button. Tools
 * and menus that open are counted through ModalAnswers. The LauncherRun tests do without the
 * fixture: they queue timers and then block in DoModal, so the timers play the user from inside
 * its event loop.
 */
#include "app/MainDlg.h"
#include "LauncherSkins.h"
#include "layout/MainSkinLayout.h"
#include "tests/platform/ModalAnswers.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The launcher with its tools and menu replaced by counters.
class TestLauncher : public CMainDlg {
  public:
    using CMainDlg::OnActivate;
};

// Reads every second entry of the table, so button 2 uses entry 4. Right and bottom are exclusive,
// hence the - 1: edges 10 and 20 cover pixels 10 to 19 and give 14.
QPoint Centre(int button) {
    const Rect& r = MainSkin::kButtons[2 * button].window;
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

// In the drag area: a left press here moves the window and a right click opens the menu.
const QPoint kOnHandle(120, 20);
// On neither a button nor the handle, so a click here opens nothing.
const QPoint kOnBody(300, 150);

class LauncherTest : public ::testing::Test {
  protected:
    // These tests never enter DoModal, so initialising, showing and activating are done by hand,
    // in that order. The active state is the starting point for all fixture tests.
    void SetUp() override {
        launcher.OnInitDialog();
        launcher.show();
        launcher.OnActivate(Activation::Active);
    }

    // Mouse events as Qt delivers them, at a point of the window.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // The global position is worked out at sending time, so it stays right after a drag has
        // moved the window.
        QMouseEvent event(type, QPointF(at), QPointF(launcher.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        // sendEvent returns only after the event is handled, so a test can check the result on its
        // next line.
        QApplication::sendEvent(&launcher, &event);
    }
    // In Qt no single button causes a move; a drag shows only in the set of held buttons.
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    // Moves there first, as a real pointer would. Tests that need a press without a preceding move
    // call Send directly.
    void Press(QPoint at) {
        Move(at);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    // The held set is empty because Qt leaves the released button out of it.
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // Sends both halves of the click, so the menu is counted whether it opens on the press or on
    // the release.
    void RightClick(QPoint at) {
        Move(at);
        Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }

    QRgb PixelAt(QPoint p) const { return launcher.Surface().pixel(p); }
    QRgb TitlePixel() const { return PixelAt(QPoint(170, 35)); }

    // The tools the launcher opened (each closed again at once).
    int SolverRuns() const { return modals.Shown("CSolverDlg"); }
    int FitRuns() const { return modals.Shown("CFitDlg"); }

    // Must stay declared before launcher: members are built in order and destroyed in reverse, so
    // the skin folder is the working directory for the launcher's whole life.
    LauncherSkinFolder skins;
    ModalAnswers modals;
    TestLauncher launcher;
};

TEST_F(LauncherTest, OpensDrawnOnItsSkin) {
    EXPECT_EQ(launcher.size(), QSize(350, 200));
    EXPECT_EQ(PixelAt(kOnBody), BackgroundColour());
    EXPECT_EQ(TitlePixel(), TitleColour(true));
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        // A button not yet touched shows the bare background, not its Normal picture.
        EXPECT_EQ(PixelAt(Centre(button)), BackgroundColour());
    }
}

TEST_F(LauncherTest, HoverAndPressedPicturesCoverTheRightButton) {
    const Rect& r = MainSkin::kButtons[MainSkin::Button2Hover].window;
    const QPoint corner(r.left, r.top);

    Move(Centre(1));
    EXPECT_EQ(PixelAt(Centre(1)), ButtonColour(1, Look::Hover));
    // An elliptic button paints its whole rectangle.
    EXPECT_EQ(PixelAt(corner), ButtonColour(1, Look::Hover));
    EXPECT_EQ(PixelAt(Centre(0)), BackgroundColour());

    // Sent without the move that Press adds, since the pointer is already on the button.
    Send(QEvent::MouseButtonPress, Centre(1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(PixelAt(Centre(1)), ButtonColour(1, Look::Pressed));

    // The button turns Normal although the pointer is still on it. This button has no tool, so
    // both counts stay 0.
    Release(Centre(1));
    EXPECT_EQ(PixelAt(Centre(1)), ButtonColour(1, Look::Normal));
    EXPECT_EQ(SolverRuns() + FitRuns(), 0);

    // Still inside the rectangle, but off the ellipse: the button turns normal.
    Move(Centre(1));
    Move(QPoint(r.left + 2, r.top + 2));
    EXPECT_EQ(PixelAt(Centre(1)), ButtonColour(1, Look::Normal));
}

struct ClickCase {
    const char* name;
    QPoint press;
    QPoint release;
    int solverRuns;
    int fitRuns;
};

// The place of the release decides, not the place of the press: pressing button 0 and releasing on
// button 2 opens curve fitting, and a press on the body released on button 0 opens the solver.
TEST_F(LauncherTest, ReleaseOnTheButtonPressedOpensItsTool) {
    const ClickCase cases[] = {
        {"left button opens the solver", Centre(0), Centre(0), 1, 0},
        {"bottom button opens curve fitting", Centre(2), Centre(2), 0, 1},
        {"right button opens nothing", Centre(1), Centre(1), 0, 0},
        {"press dragged off the button", Centre(0), kOnBody, 0, 0},
        // The pressed looks follow the held pointer from button to button.
        {"press dragged onto another button", Centre(0), Centre(2), 0, 1},
        {"press on the body released on a button", kOnBody, Centre(0), 1, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the tools of the case before, so the expected numbers hold for one case alone.
        modals.dialogs.clear();
        // The window manager gives the launcher back its activation when a tool closes.
        launcher.OnActivate(Activation::Active);
        Press(c.press);
        // This held move carries the pressed look to the point of release; where both points are
        // equal it is a move in place.
        Move(c.release, Qt::LeftButton);
        Release(c.release);
        EXPECT_EQ(SolverRuns(), c.solverRuns);
        EXPECT_EQ(FitRuns(), c.fitRuns);
        // No button may stay stuck in its pressed picture; any other look passes.
        for (int button = 0; button < 3; ++button)
            EXPECT_NE(PixelAt(Centre(button)), ButtonColour(button, Look::Pressed));
        // Leaves the buttons, so that a look from this case does not reach the next.
        Move(kOnBody);
    }
}

TEST_F(LauncherTest, PressOnTheHandleDragsTheWindowAndLightsNothing) {
    const QPoint start = launcher.WindowRect().topLeft();
    Press(kOnHandle);
    EXPECT_TRUE(launcher.Dragging());

    // The pointer goes 40 right and 25 down; over a button on the way, nothing lights.
    const QPoint target = launcher.mapToGlobal(kOnHandle) + QPoint(40, 25);
    // The window has not moved yet, so the local point is (160, 45), which is (120, 20) plus (40,
    // 25). The window must then shift by the same amount.
    Move(launcher.mapFromGlobal(target), Qt::LeftButton);
    EXPECT_EQ(launcher.WindowRect().topLeft(), start + QPoint(40, 25));
    // The drag still holds, so the move lands on button 0 without lighting it.
    Move(Centre(0), Qt::LeftButton);
    EXPECT_EQ(PixelAt(Centre(0)), BackgroundColour());

    // Ends the drag and nothing more, although the pointer is over a button that has a tool.
    Release(Centre(0));
    EXPECT_FALSE(launcher.Dragging());
    EXPECT_EQ(SolverRuns(), 0);
}

TEST_F(LauncherTest, ClickThatActivatesTheWindowShowsNoPressedPicture) {
    launcher.OnActivate(Activation::Inactive);
    EXPECT_EQ(TitlePixel(), TitleColour(false));

    // Inactive: the pointer shape follows, the buttons do not.
    Move(Centre(0));
    EXPECT_EQ(PixelAt(Centre(0)), BackgroundColour());
    EXPECT_EQ(launcher.CursorKind(), SkinCursor::Arrow);
    Move(kOnHandle);
    EXPECT_EQ(launcher.CursorKind(), SkinCursor::MoveArrow);

    // The activation comes before the press, as for a click on an inactive window. The press goes
    // through Send because a move with the button held would make it count, as the next test
    // shows.
    launcher.OnActivate(Activation::ClickActive);
    EXPECT_EQ(TitlePixel(), TitleColour(true));
    Send(QEvent::MouseButtonPress, Centre(0), Qt::LeftButton, Qt::LeftButton);
    EXPECT_NE(PixelAt(Centre(0)), ButtonColour(0, Look::Pressed));
    Release(Centre(0));
    EXPECT_EQ(SolverRuns(), 0);

    // The next click is an ordinary one.
    Press(Centre(0));
    EXPECT_EQ(PixelAt(Centre(0)), ButtonColour(0, Look::Pressed));
    Release(Centre(0));
    EXPECT_EQ(SolverRuns(), 1);
}

TEST_F(LauncherTest, ActivatingClickOpensAToolOnceThePointerMovesWhileHeld) {
    launcher.OnActivate(Activation::Inactive);
    launcher.OnActivate(Activation::ClickActive);
    Send(QEvent::MouseButtonPress, Centre(2), Qt::LeftButton, Qt::LeftButton);
    // One pixel is enough: the held move turns the ignored press into a pressed look, and the
    // release then opens the tool.
    Move(Centre(2) + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(PixelAt(Centre(2)), ButtonColour(2, Look::Pressed));
    Release(Centre(2));
    EXPECT_EQ(FitRuns(), 1);
}

TEST_F(LauncherTest, MenuOnlyOverTheHandle) {
    const struct {
        const char* name;
        QPoint at;
        int menus;
    } cases[] = {
        {"handle bar", kOnHandle, 1},
        {"limb of the handle", QPoint(270, 60), 1},
        {"button", Centre(0), 0},
        {"body", kOnBody, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count adds up over right clicks, so each case starts again from zero.
        modals.menus = 0;
        RightClick(c.at);
        EXPECT_EQ(modals.menus, c.menus);
    }
}

TEST_F(LauncherTest, CommandsWithoutEffectKeepTheWindowShown) {
    // The offscreen platform has no notification area, so "Minimizar" must not hide either.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    for (int id : {ID_RECUPERAR, ID_ENCOJER, ID_MINIMIZAR}) {
        SCOPED_TRACE(id);
        launcher.OnCommand(id);
        EXPECT_TRUE(launcher.isVisible());
    }
}

TEST_F(LauncherTest, EveryButtonFromTheKeyboard) {
    // Sends a key press without its release, so the commands have to act on the press alone.
    const auto key = [this](int code, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, code, mods);
        QApplication::sendEvent(&launcher, &event);
    };
    key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(SolverRuns(), 1);
    key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(FitRuns(), 1);
    key(Qt::Key_F1);
    EXPECT_EQ(modals.Shown("CAboutDlg"), 1);

    // The focus mark is the button's hover picture, moved by Tab and the arrows.
    key(Qt::Key_Tab);
    EXPECT_EQ(PixelAt(Centre(0)), ButtonColour(0, Look::Hover));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    // Two steps took the mark from button 0 to button 2, and the button left behind shows Normal
    // instead of the background.
    EXPECT_EQ(PixelAt(Centre(0)), ButtonColour(0, Look::Normal));
    EXPECT_EQ(PixelAt(Centre(2)), ButtonColour(2, Look::Hover));
    key(Qt::Key_Space);
    // Counts run on through the test: one run from Alt+A and one from Space.
    EXPECT_EQ(FitRuns(), 2);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    EXPECT_EQ(SolverRuns(), 2);
    // Letters alone open nothing.
    key(Qt::Key_E);
    EXPECT_EQ(SolverRuns() + FitRuns(), 4);
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(LauncherTest, ButtonsShowTheirNameAndKeyInATooltip) {
    // Gives an empty string when no tooltip is visible, so the text of an earlier one cannot pass
    // for a new one.
    const auto tipAt = [this](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, launcher.mapToGlobal(at));
        QApplication::sendEvent(&launcher, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(Centre(0)), QString::fromUtf8("Resolución de ecuaciones (Alt+E)"));
    EXPECT_EQ(tipAt(Centre(2)), "Ajuste de curvas (Alt+A)");
}

TEST(LauncherRun, HidingKeepsTheProgramRunningUntilClosed) {
    LauncherSkinFolder skins;
    CMainDlg launcher;
    bool restored = false;
    // A zero timer fires only once DoModal runs the event loop. The nested one lets the loop go
    // round with the window hidden; if hiding ended the run, restored would stay false.
    QTimer::singleShot(0, &launcher, [&] {
        launcher.hide();
        QTimer::singleShot(0, &launcher, [&] {
            launcher.OnNotifyIconPress();
            restored = launcher.isVisible();
            // Ends the run with IDOK; without it DoModal would not return.
            launcher.OnCommand(ID_CERRAR);
        });
    });
    EXPECT_EQ(launcher.DoModal(), IDOK);
    EXPECT_TRUE(restored);
    EXPECT_FALSE(launcher.isVisible());
}

TEST(LauncherRun, AClickOnTheLauncherBringsBackAHiddenTool) {
    LauncherSkinFolder skins;
    CMainDlg launcher;
    bool back = false;
    const auto click = [&launcher](Qt::MouseButton button) {
        const QPoint at(300, 150);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(launcher.mapToGlobal(at)), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&launcher, &event);
        }
    };
    // Opening the tool blocks in the tool's own loop, so the inner timer is queued first and fires
    // while the tool is up.
    QTimer::singleShot(0, &launcher, [&] {
        // The tool's own run: hidden, then back with a click on the launcher.
        QTimer::singleShot(0, &launcher, [&] {
            auto* tool = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The run must end here too, or a missing tool would hang the test instead of failing
            // it.
            if (!tool) {
                ADD_FAILURE() << "no tool runs";
                launcher.OnCommand(ID_CERRAR);
                return;
            }
            // Either mouse button must bring the tool back. The loop stops at the first that does
            // not, which leaves back false.
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
                tool->hide();
                click(button);
                back = tool->isVisible();
                if (!back)
                    break;
            }
            tool->reject();
            // Queued instead of called at once, so that the tool's loop can unwind before the
            // launcher closes.
            QTimer::singleShot(0, &launcher, [&] { launcher.OnCommand(ID_CERRAR); });
        });
        launcher.OnCommand(ID_OPEN_FIT);
    });
    EXPECT_EQ(launcher.DoModal(), IDOK);
    EXPECT_TRUE(back);
}

TEST(LauncherRun, EnterAndEscapeEndTheRun) {
    const struct {
        Qt::Key key;
        int result;
    } cases[] = {{Qt::Key_Return, IDOK}, {Qt::Key_Escape, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case needs a new launcher, since DoModal ends the run of the one before.
        LauncherSkinFolder skins;
        CMainDlg launcher;
        QTimer::singleShot(0, &launcher, [&] {
            QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(&launcher, &key);
        });
        EXPECT_EQ(launcher.DoModal(), c.result);
    }
}

} // namespace
