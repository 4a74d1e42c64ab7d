// The curve-fitting window as a user drives it: typing into the grid, the key filter, running
// methods, the plot and the point tool, the clipboard, closing.
#include "fit/FitDlg.h"
#include "FitWindowTest.h"
#include "expr/Evaluator.h"
#include "fit/CellEdit.h"
#include "fit/FlexGrid.h"
#include "layout/DialogUnits.h"
#include "platform/QtGeometry.h"
#include "tests/platform/FindControl.h"
#include "tests/platform/ModalAnswers.h"
#include "tests/platform/PdfText.h"
#include "tool/OpenTools.h"
#include "tool/PlotDrawing.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the curve-fitting window with key, mouse and command events and checks what comes of them
// in the grid, the state, the drawn pixels and the files on disk. Keys mostly go to whatever has
// the focus, so tests set it first and activate the window again after a modal box. Boxes and
// menus take their answers from `modals`, filled before the event that opens them, and their
// prompts are read there afterwards. Cell(row, column) counts from 1, m_data.Get(column, row) from
// 0. Work is kept in a file between windows, so destroying and rebuilding `dlg` tests what comes
// back.
class FitDlgTest : public FitWindowTest {
  protected:
    // The plot's red pixels, as (x, y) pairs.
    std::vector<QPoint> RedPixels() const {
        // The bounds are inclusive, and the opaque alpha is added because QImage::pixel returns it
        // with the colour. The scan order is fixed, so two results can be compared as whole
        // vectors.
        std::vector<QPoint> red;
        for (int y = PlotArea::kTop; y <= PlotArea::kBottom; ++y)
            for (int x = PlotArea::kLeft; x <= PlotArea::kRight; ++x)
                if (dlg->Surface().pixel(x, y) == (kCurveRed | 0xFF000000u))
                    red.emplace_back(x, y);
        return red;
    }
};

TEST_F(FitDlgTest, OpensWithItsStartState) {
    EXPECT_TRUE(FitOpen);
    EXPECT_EQ(dlg->size(), QSize(600, 400));
    EXPECT_EQ(dlg->State().m_method, TableMethod::GaussElimination);
    EXPECT_EQ(dlg->Tool(), PlotTool::Mark);
    EXPECT_EQ(dlg->View().originX, 125);
    EXPECT_EQ(dlg->View().scaleY, 3);
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Col(), 1);
    EXPECT_EQ(DegreeField().text(), "1");
    // The constant 3: a red line 9 pixels above the x axis (y = 115).
    const std::vector<QPoint> red = RedPixels();
    // Without this the loop below would pass on a plot with no curve at all.
    ASSERT_FALSE(red.empty());
    for (const QPoint& p : red)
        EXPECT_EQ(p.y(), 106);
    EXPECT_EQ(dlg->Surface().pixel(400, 115), kAxisGreen | 0xFF000000u);
    // FitOpen follows the life of the window object, so it is checked again once the object is
    // gone.
    dlg.reset();
    EXPECT_FALSE(FitOpen);
}

TEST_F(FitDlgTest, TypingTwelveSetsTableAndDegree) {
    Type("1");
    ASSERT_TRUE(dlg->Editing());
    EXPECT_EQ(CellEditor().text(), "1");
    Type("2");
    EXPECT_EQ(CellEditor().text(), "12");
    // The number reaches the table while the editor is still open, with no Enter needed.
    EXPECT_EQ(dlg->State().m_data.Get(0, 0), 12.0);
    EXPECT_EQ(dlg->State().m_degree, 1);
    // The editor sits over cell (1, 1) of the grid.
    const QRect editor = CellEditor().geometry();
    EXPECT_EQ(editor.topLeft(), Grid().pos() + QPoint(33, 16));
}

TEST_F(FitDlgTest, ADecimalCommaTypedInACellIsTheDecimalPoint) {
    // Into a new cell and into the open editor alike.
    Type(",5");
    Enter();
    Type("1,25");
    Enter();
    // The cell keeps the text as typed, comma included; just the number behind it is read with a
    // decimal point.
    EXPECT_EQ(Cell(1, 1), ",5");
    EXPECT_EQ(Cell(1, 2), "1,25");
    EXPECT_EQ(dlg->State().m_data.Get(0, 0), 0.5);
    EXPECT_EQ(dlg->State().m_data.Get(1, 0), 1.25);
}

TEST_F(FitDlgTest, EnterCommitsAndMovesRightNeverCloses) {
    Grid().SetCurrentCell(3, 2);
    Type("5");
    Enter();
    EXPECT_FALSE(dlg->Editing());
    EXPECT_EQ(Cell(3, 2), "5");
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(Grid().Col(), 3);
    // The 5 stands in row 3, and three rows give degree 2: n points settle a polynomial of degree
    // n-1.
    EXPECT_EQ(dlg->State().m_degree, 2);
    EXPECT_EQ(DegreeField().text(), "2");
    // Enter in the degree field moves its caret; the window stays.
    DegreeField().setFocus();
    DegreeField().setCursorPosition(0);
    Key(&DegreeField(), Qt::Key_Return, "\r");
    EXPECT_EQ(DegreeField().cursorPosition(), 1);
    // A plain QDialog answers Enter by pressing its default button, which could close the window,
    // so the key is also sent to the dialog itself.
    Key(dlg.get(), Qt::Key_Return, "\r");
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(FitDlgTest, LettersAndHeldArrowsAreFiltered) {
    Key(Focus(), Qt::Key_A, "a");
    Key(&DegreeField(), Qt::Key_A, "a");
    Key(&DegreeField(), Qt::Key_Space, " ");
    EXPECT_FALSE(dlg->Editing());
    EXPECT_EQ(DegreeField().text(), "1");
    EXPECT_EQ(dlg->State().m_data.rows, 0);

    Grid().setFocus();
    // The first press moves from row 1 to row 2. The next two carry the auto-repeat mark and the
    // last the keypad modifier, and none of these moves the cell.
    Key(&Grid(), Qt::Key_Down);
    Key(&Grid(), Qt::Key_Down, {}, true);
    Key(&Grid(), Qt::Key_Down, {}, true);
    Key(&Grid(), Qt::Key_Down, {}, false, Qt::KeypadModifier);
    EXPECT_EQ(Grid().Row(), 2);
}

TEST_F(FitDlgTest, EditorDownOnRowEightScrollsOneRow) {
    Grid().SetCurrentCell(8, 1);
    Type("4");
    // The arrow commits the open editor before moving. Row 9 comes into view by shifting the top
    // row from 1 to 2, not by a jump.
    Key(Focus(), Qt::Key_Down);
    EXPECT_EQ(Cell(8, 1), "4");
    EXPECT_EQ(Grid().Row(), 9);
    EXPECT_EQ(Grid().TopRow(), 2);
}

TEST_F(FitDlgTest, GaussJordanWritesTheSolutionIntoTheGrid) {
    // Each row is an equation with its right-hand side last, such as 2x+y-z = 8. The solution is x
    // = 2, y = 3, z = -1, and Gauss-Jordan leaves it in the fourth column beside the identity
    // matrix.
    TypeTable({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    ClickStrip(FitSkin::GaussJordanStrip);
    EXPECT_EQ(dlg->State().m_method, TableMethod::GaussJordan);
    ClickRun();
    // Twenty digits show the rounding of the elimination.
    EXPECT_NEAR(std::stod(Cell(1, 4)), 2.0, 1e-9);
    EXPECT_NEAR(std::stod(Cell(2, 4)), 3.0, 1e-9);
    EXPECT_NEAR(std::stod(Cell(3, 4)), -1.0, 1e-9);
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(2, 1), "0");
}

TEST_F(FitDlgTest, RegressionRunRedrawsTheCurve) {
    TypeTable({{"1", "1"}, {"2", "4"}, {"3", "9"}, {"-2", "4"}});
    const std::vector<QPoint> before = RedPixels();
    ClickStrip(FitSkin::RegressionStrip);
    // Set after the table is typed, because typing points sets the degree field as well.
    DegreeField().setText("2");
    ClickRun();
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::PolynomialRegression);
    const std::vector<QPoint> after = RedPixels();
    EXPECT_NE(before, after);
    // y = x^2 at 3 pixels a unit: the vertex on the x axis, the arms rising to the frame.
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](QPoint p) {
        return p.x() == PlotArea::kCentreX && std::abs(p.y() - PlotArea::kCentreY) <= 1;
    }));
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [](QPoint p) { return p.y() == PlotArea::kTop + 1; }));
}

TEST_F(FitDlgTest, RegressionTakesTheDegreeFieldAndShowsTheDegreeUsed) {
    // Three points: degree 2 at most, and the degree the table gives.
    TypeTable({{"0", "1"}, {"1", "2"}, {"2", "5"}});
    ClickStrip(FitSkin::RegressionStrip);
    // A text that is no degree gets the prompt; the run keeps the degree held, which the
    // field then shows.
    const struct {
        const char* text;
        const char* prompt;
    } invalid[] = {{"", "Introduzca un número entero."},
                   {"0", "Introduzca un número entero entre 1 y 100."},
                   {"150", "Introduzca un número entero entre 1 y 100."}};
    for (const auto& c : invalid) {
        // Emptied for each text so that the count below belongs to this run alone.
        modals.prompts.clear();
        DegreeField().setText(c.text);
        ClickRun();
        ASSERT_EQ(modals.prompts.size(), 1u) << c.text;
        EXPECT_EQ(modals.prompts[0], c.prompt);
        EXPECT_EQ(DegreeField().text(), "2") << c.text;
        // The points (0, 1), (1, 2) and (2, 5) lie on x^2+1, which is 10 at x = 3. The rejected
        // text has therefore not changed the degree used.
        EXPECT_NEAR(EvaluateAt(dlg->State().m_expr, 3), 10, 1e-9); // x^2+1
    }
    modals.prompts.clear();
    // More than the points allow: the field shows the degree used.
    DegreeField().setText("7");
    ClickRun();
    EXPECT_EQ(DegreeField().text(), "2");
    EXPECT_EQ(dlg->State().m_degree, 2);
    DegreeField().setText("1");
    ClickRun();
    EXPECT_EQ(DegreeField().text(), "1");
    // The mean of x is 1, the mean of y 8/3 and the slope 2, so the line starts at 8/3-2 = 2/3 and
    // reaches 2/3+6 = 20/3 at x = 3.
    EXPECT_NEAR(EvaluateAt(dlg->State().m_expr, 3), 20.0 / 3, 1e-9); // 2/3+2x
}

TEST_F(FitDlgTest, PointToolAddsWithAFittingMethodOnly) {
    // At 3 pixels a unit, 30 pixels right is x = 10 and 15 pixels up is y = 5; pixel rows count
    // downwards, hence the minus.
    const QPoint onPlot(PlotArea::kCentreX + 30, PlotArea::kCentreY - 15); // (10, 5)
    // The window opens on Gauss elimination, whose table is a matrix and not a list of points, so
    // the click adds nothing.
    Click(onPlot);
    EXPECT_EQ(dlg->State().m_data.rows, 0);
    EXPECT_EQ(Cell(1, 1), "");

    ClickStrip(FitSkin::LineStrip);
    Click(onPlot);
    EXPECT_EQ(Cell(1, 1), "10");
    EXPECT_EQ(Cell(1, 2), "5");
    EXPECT_EQ(Grid().Row(), 2);
    Click(onPlot + QPoint(6, 3)); // (12, 4)
    EXPECT_EQ(Cell(2, 1), "12");
    // Run was not pressed: adding the second point has fitted the line by itself.
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::LeastSquaresLine);
    EXPECT_EQ(dlg->State().m_data.rows, 2);

    // On the last of the 99 rows the click is refused and the cell stays empty.
    Grid().SetCurrentCell(99, 1);
    Click(onPlot);
    EXPECT_EQ(Cell(99, 1), "");
}

TEST_F(FitDlgTest, DeleteClearsTheBlockFromAnyControl) {
    TypeTable({{"1", "2"}, {"3", "4"}});
    Grid().SetCurrentCell(1, 2);
    Grid().Model().SelectTo(2, 2);
    // With the focus in the degree field, Delete still clears the grid's selected block and leaves
    // the field's own text alone.
    DegreeField().setFocus();
    Key(&DegreeField(), Qt::Key_Delete);
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(2, 1), "3");
    EXPECT_EQ(dlg->State().m_data.Get(1, 1), 0.0);
    EXPECT_EQ(DegreeField().text(), "1");
}

TEST_F(FitDlgTest, ClipboardCopiesAndPastesBlocks) {
    QApplication::clipboard()->setText("1\t2\n3,5\t4\n");
    Grid().setFocus();
    // The third argument is the control character that comes as the key's text with Ctrl+V; the
    // same goes for Ctrl+X below.
    Key(&Grid(), Qt::Key_V, "\x16", false, Qt::ControlModifier);
    EXPECT_EQ(Cell(2, 1), "3,5");
    EXPECT_EQ(dlg->State().m_data.Get(0, 1), 3.5);
    EXPECT_EQ(DegreeField().text(), "1");

    Grid().SetCurrentCell(1, 1);
    Grid().Model().SelectTo(2, 2);
    Key(&Grid(), Qt::Key_X, "\x18", false, Qt::ControlModifier);
    // Cutting gives back the same text that was pasted: tabs between cells, a newline after each
    // row, and "3,5" with its comma.
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t2\n3,5\t4\n");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(dlg->State().m_data.rows, 0);
}

TEST_F(FitDlgTest, CloseAsksForAValidDegreeEscapeCloses) {
    DegreeField().setText("0");
    Click(CentreOf(FitSkin::kButtons[FitSkin::CloseButton].window));
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "Introduzca un número entero entre 1 y 100.");
    EXPECT_TRUE(dlg->isVisible());
    DegreeField().setText("");
    // The field is empty now, which gets a different prompt from a number outside 1 to 100.
    dlg->OnOK();
    EXPECT_EQ(modals.prompts.back(), "Introduzca un número entero.");
    EXPECT_TRUE(dlg->isVisible());

    // The field still holds no valid degree, yet Escape closes: cancelling skips the check that
    // closing by the button makes.
    Key(Focus(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), IDCANCEL);
}

TEST_F(FitDlgTest, EscapeFromTheGridCloses) {
    Grid().setFocus();
    Key(&Grid(), Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(FitDlgTest, RightClickInTheGridOpensItsMenu) {
    const QPoint inGrid(50, 30);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(inGrid),
                      QPointF(Grid().mapToGlobal(inGrid)), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the menu has already been opened and
    // answered when the count is read.
    QApplication::sendEvent(&Grid(), &press);
    EXPECT_EQ(modals.menus, 1);
    // The closed menu gives the window its focus back.
    dlg->activateWindow();
    QApplication::processEvents();
    // Resolver runs the method: Gauss on a one-equation system.
    Grid().setFocus();
    // One equation, 2x = 4. Gauss writes x = 2 in the column after the right-hand side, unlike
    // Gauss-Jordan, which leaves its solution in that column.
    TypeTable({{"2", "4"}});
    dlg->OnCommand(ID_RESOLVER);
    EXPECT_EQ(Cell(1, 3), "2");
}

} // namespace

TEST_F(FitDlgTest, AHeldArrowMovesOnceAlsoWhenXSplitsItsRepeats) {
    // X sends a held key's repeats as release and press pairs with one time stamp; a busy
    // machine delivers the pair split, without Qt's repeat mark.
    Grid().setFocus();
    // Sends a key event with a chosen time and no auto-repeat mark, to whatever has the focus at
    // that moment, as the focus changes when the cell editor opens.
    const auto timed = [this](QEvent::Type type, unsigned long time) {
        QKeyEvent event(type, Qt::Key_Down, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(Focus(), &event);
    };
    timed(QEvent::KeyPress, 1000);
    for (unsigned long t = 1500; t <= 1700; t += 40) {
        // A release and a press with the same time are one repeat of a held key. Six such pairs,
        // from 1500 to 1700, leave the cell on row 2.
        timed(QEvent::KeyRelease, t);
        timed(QEvent::KeyPress, t);
    }
    timed(QEvent::KeyRelease, 1750);
    EXPECT_EQ(Grid().Row(), 2);
    // A new press moves again, also with the cell editor open.
    Type("5");
    ASSERT_TRUE(dlg->Editing());
    // The last release came at 1750, so a press at 2000 is a new one and moves to row 3. The press
    // at 2400 below shares its time with the release before it and is taken for a repeat.
    timed(QEvent::KeyPress, 2000);
    EXPECT_EQ(Grid().Row(), 3);
    timed(QEvent::KeyRelease, 2400);
    Type("6");
    timed(QEvent::KeyPress, 2400);
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_TRUE(dlg->Editing()) << "the repeat leaves the editor on its cell";
}

TEST_F(FitDlgTest, HideLeavesTheButtonUnlitForTheReturn) {
    const Rect& hide = FitSkin::kButtons[FitSkin::HideButton].window;
    // Taken before the click, as the look to compare with: a button left drawn as pressed or lit
    // would show up as a difference in pixels.
    const QImage normal = dlg->Surface().copy(ToQRect(hide));
    Click(CentreOf(hide));
    EXPECT_FALSE(dlg->isVisible());
    dlg->show();
    QApplication::processEvents();
    EXPECT_EQ(dlg->Surface().copy(ToQRect(hide)), normal);
}

TEST(FitDlgPlace, OpensBesideTheLauncher) {
    // Declared before the window, so it is destroyed after it.
    SkinFolder skins;
    QWidget launcher;
    launcher.move(100, 80);
    CFitDlg dlg(&launcher);
    // Dialog units are converted separately across and down, so the same 30 units may give
    // different pixel offsets.
    EXPECT_EQ(dlg.pos(), QPoint(100 + DluToPixelX(30), 80 + DluToPixelY(30)));
}

TEST_F(FitDlgTest, DataFilesOpenAndSaveFromTheKeysAndTheMenu) {
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const std::string& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return dir.filePath(name);
    };
    // "(none)" stands for a file that cannot be opened, so a missing file is not mistaken for an
    // empty one.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    };
    // A spreadsheet's semicolons and decimal commas, under a header row.
    modals.files = {write("puntos.csv", "x;y\r\n1;2,5\r\n-3;4\r\n")};
    Grid().setFocus();
    // Ctrl+O opens the box, which takes the name queued in `modals`. The header row is left out of
    // the table, so cell (1, 2) shows the first data row's 2,5.
    Key(Focus(), Qt::Key_O, "\x0f", false, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 2), "2,5");
    EXPECT_EQ(Cell(2, 1), "-3");
    EXPECT_EQ(dlg->State().m_data.Get(1, 0), 2.5);
    EXPECT_EQ(DegreeField().text(), "1");

    // A file that cannot be read changes nothing and says why.
    modals.files = {write("malo.csv", "1,2\n3,abc\n")};
    Key(Focus(), Qt::Key_O, "\x0f", false, Qt::ControlModifier);
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "No se abrió malo.csv: Línea 2: «abc» no es un número.");
    EXPECT_EQ(Cell(1, 2), "2,5");

    // Saved as CSV with point decimals, the type the box starts on in a locale that writes
    // them, the extension added.
    modals.files = {dir.filePath("copia")};
    Key(Focus(), Qt::Key_S, "\x13", false, Qt::ControlModifier);
    EXPECT_EQ(read(dir.filePath("copia.csv")), "1,2.5\r\n-3,4\r\n");
    // Two openings, one of them refused for its contents, and one save.
    EXPECT_EQ(modals.Shown("QFileDialog"), 3);
    EXPECT_EQ(modals.shownTypes.back(), QStringLiteral("CSV (coma y punto decimal) (*.csv)"));

    // The other type writes semicolons and decimal commas, as a spreadsheet in Spanish reads
    // them; opened again, the table is the same, every digit and empty cell of it.
    dlg->activateWindow();
    QApplication::processEvents();
    Grid().setFocus();
    Grid().SetCurrentCell(3, 1);
    Type("0.1");
    Enter();
    Type("-1.9999999999999996");
    Enter();
    // Row 4 gets a value in its second column only, so the saved line has to begin with a bare
    // separator to keep the place.
    Grid().SetCurrentCell(4, 2);
    Type("0.000125");
    Enter();
    const DataMatrix saved = dlg->State().m_data;
    modals.files = {dir.filePath("hoja")};
    modals.fileTypes = {QStringLiteral("CSV (punto y coma y coma decimal) (*.csv)")};
    Key(Focus(), Qt::Key_S, "\x13", false, Qt::ControlModifier);
    EXPECT_EQ(read(dir.filePath("hoja.csv")),
              "1;2,5\r\n-3;4\r\n0,1;-1,9999999999999996\r\n;0,000125\r\n");
    dlg->activateWindow();
    QApplication::processEvents();
    Grid().setFocus();
    // An extra fifth row, so that opening the file must replace the table and not just write over
    // its first four rows.
    Grid().SetCurrentCell(5, 1);
    Type("9");
    Enter();
    ASSERT_TRUE(dlg->State().m_data.IsFilled(0, 4));
    modals.files = {dir.filePath("hoja.csv")};
    Key(Focus(), Qt::Key_O, "\x0f", false, Qt::ControlModifier);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Checked apart from the value, because an empty cell also reads as 0. The values are
            // compared without tolerance: the saved digits have to bring back the same double.
            EXPECT_EQ(dlg->State().m_data.IsFilled(col, row), saved.IsFilled(col, row));
            EXPECT_EQ(dlg->State().m_data.Get(col, row), saved.Get(col, row)) << row << "," << col;
        }
    }
    EXPECT_FALSE(dlg->State().m_data.IsFilled(0, 4));
    EXPECT_EQ(modals.prompts.size(), 1u);
}

TEST_F(FitDlgTest, SavingOverAnExistingNameAsksFirstAndNoKeepsTheFile) {
    QTemporaryDir dir;
    const QString notas = dir.filePath("notas.csv");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    write(notas, "old\n");
    TypeTable({{"1", "2"}});
    Grid().setFocus();
    const auto save = [this] { Key(Focus(), Qt::Key_S, "\x13", false, Qt::ControlModifier); };

    // "notas" becomes notas.csv, which is there: asked in Spanish. No: the box opens again at
    // that name (closed here), and nothing is written.
    modals.files = {dir.filePath("notas")};
    // One name is queued, so when the box opens for the second time it finds no answer and closes.
    save();
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_EQ(modals.prompts[0], "notas.csv ya existe. ¿Desea reemplazarlo?");
    std::vector<QString> buttons = modals.boxButtons[0];
    // Sorted because the check is about which buttons the box has, not their order.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<QString>{"&No", QString::fromUtf8("&Sí")}));
    EXPECT_EQ(modals.Shown("QFileDialog"), 2);
    EXPECT_EQ(read(notas), "old\n");

    // Yes: replaced, with no temporary file left beside it.
    modals.files = {dir.filePath("notas")};
    modals.buttons = {QMessageBox::Yes};
    save();
    EXPECT_EQ(modals.prompts.size(), 2u);
    EXPECT_EQ(read(notas), "1,2\r\n");
    // Hidden files are listed too, so that a temporary file with a leading dot would be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notas.csv"});

    // A link onto a device is never replaced, nor asked about: one line says why.
    const QString full = dir.filePath("lleno.csv");
    ASSERT_TRUE(QFile::link("/dev/null", full));
    modals.files = {full};
    save();
    ASSERT_EQ(modals.prompts.size(), 3u);
    EXPECT_EQ(modals.prompts[2], "No se pudo guardar lleno.csv: es un enlace a /dev/null, que es "
                                 "un dispositivo, no un archivo.");
    // Saving by putting a new file in the link's place would have turned it into an ordinary file.
    EXPECT_TRUE(QFileInfo(full).isSymLink());
}

TEST_F(FitDlgTest, TheWorkComesBackInTheNextWindowWithoutItsFittingLock) {
    TypeTable({{"1", "1"}, {"2", "4,5"}, {"3", "9"}});
    ClickStrip(FitSkin::RegressionStrip);
    DegreeField().setText("2");
    ClickRun();
    // The lock has to be set here, or finding it unset in the next window would prove nothing.
    ASSERT_TRUE(dlg->State().m_lastFit);
    // The old window goes before the new one is built, so its work is on disk when the new one
    // reads it.
    dlg.reset();

    dlg = std::make_unique<CFitDlg>(nullptr);
    dlg->show();
    EXPECT_EQ(Cell(2, 2), "4,5");
    EXPECT_EQ(Cell(3, 1), "3");
    EXPECT_EQ(dlg->State().m_data.Get(1, 1), 4.5);
    EXPECT_EQ(DegreeField().text(), "2");
    EXPECT_EQ(dlg->State().m_degree, 2);
    EXPECT_EQ(dlg->State().m_method, TableMethod::PolynomialRegression);
    EXPECT_TRUE(dlg->Strip(FitSkin::RegressionStrip).latched);
    EXPECT_FALSE(dlg->Strip(FitSkin::GaussStrip).latched);
    EXPECT_FALSE(dlg->State().m_lastFit);
    EXPECT_TRUE(dlg->Panel().ShowsHelp());
}

TEST_F(FitDlgTest, KeptWorkThatMakesNoSenseStartsEmptyAndIsSetAside) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(folder).filePath("ajuste.txt");
    const char nul[] = "quentar ajuste 1\ngrado=1\nmetodo=1\nfila=1\t\0\n";
    // The second case gives its length, since a QByteArray made from the plain text would stop at
    // the zero byte inside it. The -1 leaves out the terminating zero only.
    const QByteArray cases[] = {
        "quentar ajuste 1\ngrado=1\n", // cut short: no method
        QByteArray(nul, sizeof nul - 1),
        "quentar ajuste 1\ngrado=1\nmetodo=1\nfila=1\t\xff\n", // not UTF-8
    };
    for (const QByteArray& damaged : cases) {
        SCOPED_TRACE(damaged.toStdString());
        // Closed before the folder is emptied, because a closing window writes its work and would
        // put a file back. Removing the folder also clears the .bak of the case before.
        dlg.reset();
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        dlg = std::make_unique<CFitDlg>(nullptr);
        dlg->show();
        EXPECT_EQ(Cell(1, 1), "");
        ASSERT_EQ(dlg->Panel().Lines().size(), 1u);
        EXPECT_EQ(dlg->Panel().Lines()[0].text, "ajuste.txt estaba dañado; queda aparte como "
                                                "ajuste.txt.bak y la ventana empieza vacía.");
        QFile aside(path + ".bak");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // The file set aside holds the same bytes, zero byte and broken UTF-8 included.
        EXPECT_EQ(aside.readAll(), damaged);
    }
}

namespace {

// Runs the event loop until `done` holds, for at most five seconds (the settle time is one).
template <typename Done> bool WaitFor(const Done& done) {
    // Runs events while waiting, as a plain sleep would keep the window's own timers from firing.
    // The condition is tested once more at the end, so false means the time ran out.
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

TEST_F(FitDlgTest, ANumberBeingTypedIsKeptWithinASecondAndComesBackInItsCell) {
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                             .filePath("ajuste.txt");
    TypeTable({{"7"}});
    Type("8.25"); // in cell (1, 2), the editor still open
    ASSERT_TRUE(dlg->Editing());
    // A table row is one line of the file, its cell texts parted by tabs. The text of the open
    // editor is already in it.
    ASSERT_TRUE(WaitFor([&] { return Contents(path).contains("fila=7\t8.25\n"); }))
        << Contents(path).toStdString();
    // What a crash leaves behind: the file as it is now, the window never closed.
    const QByteArray kept = Contents(path);
    // Closing the window saves again, so the bytes read earlier are written back over that file
    // before the next window opens.
    dlg.reset();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kept);
    file.close();

    dlg = std::make_unique<CFitDlg>(nullptr);
    dlg->show();
    EXPECT_FALSE(dlg->Editing());
    EXPECT_EQ(Cell(1, 1), "7");
    EXPECT_EQ(Cell(1, 2), "8.25");
    EXPECT_EQ(dlg->State().m_data.Get(1, 0), 8.25);
}

TEST_F(FitDlgTest, AFailedWriteStaysInThePanelThroughRunsUntilOneSucceeds) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Puts a plain file where the folder belongs, so that nothing can be created below that path;
    // returns whether the block is in place.
    const auto block = [&folder] {
        QDir(folder).removeRecursively();
        QFile blocker(folder); // a file where the folder should be
        return blocker.open(QIODevice::WriteOnly);
    };
    const std::string note = "No se puede guardar el trabajo en ajuste.txt: una parte del camino "
                             "no es una carpeta.";
    // The note has to be the panel's first line, above a fit's results.
    const auto noted = [this, &note] {
        const std::vector<PanelLine> lines = dlg->Panel().Lines();
        return !lines.empty() && lines[0].text == note;
    };
    ASSERT_TRUE(block());
    TypeTable({{"1", "1"}, {"2", "4"}});
    ASSERT_TRUE(WaitFor(noted));
    ClickStrip(FitSkin::LineStrip);
    ClickRun();
    EXPECT_TRUE(noted());
    EXPECT_GT(dlg->Panel().Lines().size(), 1u); // the fit below it

    // With the blocking file gone, the note disappears with no further edit: the window tries the
    // write again by itself.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(WaitFor([&] { return !noted(); }));
    EXPECT_TRUE(Contents(QDir(folder).filePath("ajuste.txt")).contains("fila=2\t4\n"));

    // Said again at a new failure, and in a box as the window closes.
    ASSERT_TRUE(block());
    TypeTable({{"3", "9"}});
    EXPECT_TRUE(WaitFor(noted));
    // While the window is open the failure is told in the panel alone; the box comes at closing,
    // when the work would be lost.
    EXPECT_TRUE(modals.prompts.empty());
    dlg->done(IDOK);
    ASSERT_EQ(modals.prompts.size(), 1u);
    EXPECT_NE(modals.prompts[0].find("Los cambios sin guardar se pierden"), std::string::npos);
}

TEST_F(FitDlgTest, TheGridsMenuSavesThePlotWithItsPoints) {
    QTemporaryDir dir;
    TypeTable({{"1", "1"}, {"2", "4"}});
    // The entry is chosen by its full text, with the & that marks its access key.
    modals.choices = {QString::fromUtf8("Guardar &gráfica...")};
    modals.files = {dir.filePath("ajuste.svg")};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 30),
                      QPointF(Grid().mapToGlobal(QPoint(50, 30))), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &press);
    QFile svg(dir.filePath("ajuste.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(modals.prompts.empty());
}

TEST_F(FitDlgTest, MethodsRunAndTheMenuFromTheKeyboard) {
    TypeTable({{"1", "1"}, {"2", "4"}, {"3", "9"}, {"-2", "4"}});
    Grid().setFocus();
    // The event carries the text "6" as well, which would be typed into the grid if the shortcut
    // did not take it first.
    Key(Focus(), Qt::Key_6, "6", false, Qt::AltModifier);
    EXPECT_EQ(dlg->State().m_method, TableMethod::PolynomialRegression);
    EXPECT_TRUE(dlg->Strip(FitSkin::RegressionStrip).latched);
    EXPECT_FALSE(dlg->Strip(FitSkin::GaussStrip).latched);
    EXPECT_EQ(Cell(1, 1), "1") << "Alt+6 typed nothing";
    DegreeField().setText("2");
    Key(Focus(), Qt::Key_F5);
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::PolynomialRegression);
    // Shift+F10 and the Menu key each open the grid's menu, hence two.
    Key(Focus(), Qt::Key_F10, {}, false, Qt::ShiftModifier);
    Key(Focus(), Qt::Key_Menu);
    EXPECT_EQ(modals.menus, 2);
}

TEST_F(FitDlgTest, PictureButtonsShowTheirNameAndKeyInATooltip) {
    // The picture buttons are found by position: the help event goes to the dialog itself with a
    // point in its coordinates. An empty string means that no tooltip is showing.
    const auto tipAt = [this](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, dlg->mapToGlobal(at));
        QApplication::sendEvent(dlg.get(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(CentreOf(FitSkin::kStrips[FitSkin::RegressionStrip].window)),
              QString::fromUtf8("Regresión polinómica (Alt+6)"));
    EXPECT_EQ(tipAt(CentreOf(FitSkin::kButtons[FitSkin::RunHover].window)), "Resolver (F5)");
}

TEST_F(FitDlgTest, TheGridsMenuSavesTheFitsPdfWorksheetOnceThereIsAFit) {
    QTemporaryDir dir;
    const QString sheet = QString::fromUtf8("Guardar ho&ja PDF...");
    const auto menuOnGrid = [this] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 30),
                          QPointF(Grid().mapToGlobal(QPoint(50, 30))), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&Grid(), &press);
    };
    TypeTable({{"0", "1"}, {"1", "2.9"}, {"2", "5.1"}, {"3", "7"}});
    menuOnGrid();
    ASSERT_EQ(modals.menuEntries.size(), 1u);
    // The menu's entries are recorded even when none is chosen, so the missing one can be checked
    // before the fit.
    EXPECT_EQ(std::count(modals.menuEntries[0].begin(), modals.menuEntries[0].end(), sheet), 0)
        << "no fit yet";

    Grid().setFocus();
    Key(Focus(), Qt::Key_5, "5", false, Qt::AltModifier);
    Key(Focus(), Qt::Key_F5);
    ASSERT_EQ(dlg->State().m_lastFit, TableMethod::LeastSquaresLine);
    modals.choices = {sheet};
    modals.files = {dir.filePath("ajuste")};
    menuOnGrid();
    const QString text = PdfText(dir.filePath("ajuste.pdf"));
    // The means are 1.5 and 4 and the slope is 10.1/5 = 2.02, so the constant is 4-3.03 = 0.97 and
    // p(3) = 7.03. The squared residuals add up to 0.018 against 20.42 in all, so R² is about
    // 0.9991, which the phrase matches by its first digits.
    for (const char* phrase : {"p(x) = 2.02x + .97", "Método: Recta de mínimos cuadrados",
                               "Puntos: 4", "x y p(x) 0 1 0.97", "3 7 7.03", "R² = .99"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n"
                                                              << text.toStdString();
    EXPECT_TRUE(modals.prompts.empty());
}
