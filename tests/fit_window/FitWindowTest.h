/*
 * Test classes derive from the fixture and call its helpers in the order a user would act. Keys
 * and clicks are built as Qt events and sent directly to a widget, so a helper returns only after
 * the window has handled them and a test can check the result on the next line. Text goes to
 * whichever widget has the focus, while clicks go to the dialog in its own coordinates.
 */
#pragma once
// The curve-fitting window's test fixture: a window open over the drawn skins, driven with keys
// and clicks as a user drives it, its modal boxes and menus answered.

#include "fit/CellEdit.h"
#include "fit/FitDlg.h"
#include "fit/FlexGrid.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A working folder holding the drawn skins, as the program has.
class SkinFolder {
  public:
    SkinFolder() : previous_(QDir::currentPath()) {
        for (const char* name : {"IMBACK.BMP", "IMBARS.BMP"})
            QFile::copy(QString(QUENTAR_SKIN_DIR "/") + name, dir_.filePath(name));
        // Changed only after the copies, so a relative skin path still resolves against the old
        // folder.
        QDir::setCurrent(dir_.path());
    }
    // Runs before dir_ is destroyed, so the temporary folder is no longer the current one when it
    // is removed.
    ~SkinFolder() { QDir::setCurrent(previous_); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// The right and bottom edges are exclusive, hence the - 1: left 6 and right 15 give (6 + 15 - 1) /
// 2 = 10, the middle of pixels 6 to 14.
inline QPoint CentreOf(const Rect& r) {
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

class FitWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dlg = std::make_unique<CFitDlg>(nullptr);
        dlg->show();
        dlg->activateWindow();
        // Lets the pending show and activation events take effect before a test asks for the
        // focus.
        QApplication::processEvents();
    }

    // A key as the keyboard delivers it to the widget that has the focus.
    void Key(QWidget* to, int key, const QString& text = {}, bool repeat = false,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, mods, text, repeat);
        QApplication::sendEvent(to, &event);
    }
    QWidget* Focus() {
        QWidget* w = QApplication::focusWidget();
        return w ? w : dlg.get();
    }
    // Takes digits, minus, point and comma only, since any other character would fall through to
    // the digit arithmetic. The focus is asked for again at each character because the first one
    // can open the cell editor, which then receives the rest.
    void Type(const std::string& text) {
        for (char c : text) {
            const int key = c == '-'   ? Qt::Key_Minus
                            : c == '.' ? Qt::Key_Period
                            : c == ',' ? Qt::Key_Comma
                                       : Qt::Key_0 + (c - '0');
            Key(Focus(), key, QString(QChar(c)));
        }
    }
    void Enter() { Key(Focus(), Qt::Key_Return, "\r"); }
    // Rows of numbers typed from cell (1, 1), Enter between cells.
    void TypeTable(const std::vector<std::vector<std::string>>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            Grid().setFocus();
            // Each row starts again at column 1; within a row, Enter moves to the next cell.
            Grid().SetCurrentCell(static_cast<int>(r) + 1, 1);
            for (const std::string& cell : rows[r]) {
                Type(cell);
                Enter();
            }
        }
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(dlg->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &event);
    }
    void Click(QPoint at) {
        // The move comes first, as with a real pointer, so the window sees it over the target
        // before the press.
        Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void ClickStrip(FitSkin::StripIndex i) { Click(CentreOf(FitSkin::kStrips[i].window)); }
    void ClickRun() { Click(CentreOf(FitSkin::kButtons[FitSkin::RunHover].window)); }

    CMSFlexGrid& Grid() { return FindControl<CMSFlexGrid>(*dlg, FitSkin::kControls, IDC_GRID); }
    QLineEdit& DegreeField() {
        return FindControl<QLineEdit>(*dlg, FitSkin::kControls, IDC_DEGREE);
    }
    CCellEdit& CellEditor() { return FindControl<CCellEdit>(*dlg, "cell editor"); }

    std::string Cell(int row, int col) { return Grid().TextMatrix(row, col); }

    // Declared before dlg so that the window is destroyed first, while the skin folder and the
    // modal answers still exist.
    SkinFolder skins;
    ModalAnswers modals;
    std::unique_ptr<CFitDlg> dlg;
};
