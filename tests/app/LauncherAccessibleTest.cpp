// The launcher as assistive technology finds it: named "Quentar", its three picture buttons
// named as their tooltips, each pressed as a click presses it.
#include "LauncherSkins.h"
#include "app/MainDlg.h"
#include "tests/platform/AccessibleTree.h"
#include "tests/platform/ModalAnswers.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

class TestLauncher : public CMainDlg {
  public:
    using CMainDlg::OnActivate;
};

class LauncherAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        launcher.OnInitDialog();
        launcher.show();
        launcher.OnActivate(Activation::Active);
    }

    QAccessibleInterface* ButtonNamed(const char* name) {
        return FindAccessible(launcher, QString::fromUtf8(name), QAccessible::Button);
    }

    LauncherSkinFolder skins;
    ModalAnswers modals;
    TestLauncher launcher;
};

TEST_F(LauncherAccessibleTest, NamedWindowWithItsThreeButtons) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&launcher);
    EXPECT_EQ(window->text(QAccessible::Name), "Quentar");
    EXPECT_EQ(window->role(), QAccessible::Window);
    ExpectEveryControlNamed(launcher);

    QAccessibleInterface* solver = ButtonNamed("Resolución de ecuaciones");
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->text(QAccessible::Accelerator), "Alt+E");
    const Rect& area = MainSkin::kButtons[MainSkin::Button1Hover].window;
    EXPECT_EQ(solver->rect(), QRect(launcher.mapToGlobal(QPoint(area.left, area.top)),
                                    QSize(area.Width(), area.Height())));
    EXPECT_NE(ButtonNamed("Ajuste de curvas"), nullptr);
    EXPECT_NE(ButtonNamed("Sin acción"), nullptr);
}

TEST_F(LauncherAccessibleTest, PressOpensWhatAClickOpens) {
    PressAccessible(ButtonNamed("Resolución de ecuaciones"));
    EXPECT_EQ(modals.Shown("CSolverDlg"), 1);
    PressAccessible(ButtonNamed("Ajuste de curvas"));
    EXPECT_EQ(modals.Shown("CFitDlg"), 1);
    PressAccessible(ButtonNamed("Sin acción"));
    EXPECT_EQ(modals.dialogs.size(), 2u);
}

TEST_F(LauncherAccessibleTest, PressActsOnAnInactiveWindowToo) {
    // A click on an inactive launcher only activates it; a request from assistive technology
    // is no such click.
    launcher.OnActivate(Activation::Inactive);
    PressAccessible(ButtonNamed("Ajuste de curvas"));
    EXPECT_EQ(modals.Shown("CFitDlg"), 1);
}

TEST_F(LauncherAccessibleTest, TheFocusMarkIsTheFocusedButton) {
    QAccessibleInterface* solver = ButtonNamed("Resolución de ecuaciones");
    QAccessibleInterface* fit = ButtonNamed("Ajuste de curvas");
    ASSERT_TRUE(solver && fit);
    EXPECT_FALSE(solver->state().focused);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&launcher, &tab);
    EXPECT_TRUE(solver->state().focused);
    EXPECT_TRUE(solver->state().focusable);
    EXPECT_FALSE(fit->state().focused);
    // A tool window in front takes the focus: the mark on the launcher is no focus then.
    launcher.OnActivate(Activation::Inactive);
    EXPECT_FALSE(solver->state().focused);
}

} // namespace
