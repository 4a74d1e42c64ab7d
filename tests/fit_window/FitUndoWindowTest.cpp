// Undo and redo in the fitting window on the offscreen platform: each kind of change is one
// step that Ctrl+Z takes back whole and Ctrl+Y does again, the grid's menu does the same, the
// cell editor's own typing comes first, and the fitting lock stays.
#include "FitWindowTest.h"
#include "fit/FitWork.h"

#include <QClipboard>
#include <algorithm>
#include <functional>

namespace {

// The default view has 3 pixels per unit and y grows upwards, so 30 pixels right is x = 10 and 15
// pixels up is y = 5.
const QPoint kOnPlot(PlotArea::kCentreX + 30, PlotArea::kCentreY - 15); // (10, 5)

// What the student sees of the table: texts, numbers, current cell and selection, degree.
struct TableSeen {
    std::vector<std::vector<std::string>> texts;
    // The matrix is held apart from the grid's texts, so an undo that restored just one of the two
    // would show here.
    std::vector<double> numbers;
    int rows = 0;
    int cols = 0;
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;
    int topRow = 0;
    int leftCol = 0;
    QString degree;
    // One sample of the plotted function, enough to tell one fit from another in these tests.
    double functionAtTwo = 0;
};

class FitUndoTest : public FitWindowTest {
  protected:
    // The key goes to whatever has the focus, so the caller decides who may answer it first: the
    // grid, an open cell editor or the degree field. The text is the control character a keyboard
    // sends with Ctrl, such as 0x1A for Z, the 26th letter.
    void CtrlKey(int key, const char* text, Qt::KeyboardModifiers more = Qt::NoModifier) {
        Key(Focus(), key, text, false, Qt::ControlModifier | more);
    }
    // The focus moves to the grid first; left in the degree field, the key would undo that field's
    // typing instead of a step of the table.
    void Undo() {
        Grid().setFocus();
        CtrlKey(Qt::Key_Z, "\x1a");
    }
    void Redo() {
        Grid().setFocus();
        CtrlKey(Qt::Key_Y, "\x19");
    }
    void GridMenu(const char* choice) {
        // The answer has to be in place before the press, because the menu opens and is answered
        // while sendEvent runs.
        modals.choices = {QString::fromUtf8(choice)};
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 30),
                          QPointF(Grid().mapToGlobal(QPoint(50, 30))), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&Grid(), &press);
        // The closed menu gives the window its focus back.
        dlg->activateWindow();
        QApplication::processEvents();
    }
    TableSeen Seen() {
        const GridModel& grid = Grid().Model();
        const DataMatrix& data = dlg->State().m_data;
        TableSeen seen;
        seen.texts = GridTexts(grid);
        seen.rows = data.rows;
        seen.cols = data.cols;
        seen.row = grid.Row();
        seen.col = grid.Col();
        seen.rowSel = grid.RowSel();
        seen.colSel = grid.ColSel();
        seen.topRow = grid.TopRow();
        seen.leftCol = grid.LeftCol();
        seen.degree = DegreeField().text();
        seen.functionAtTwo = dlg->State().m_program.Evaluate(2);
        // The matrix counts from 0 and takes the column first, while the grid's cells count from 1
        // and take the row first: Get(1, 0) is the number of Cell(1, 2).
        for (int row = 0; row < DataMatrix::kSize; ++row)
            for (int col = 0; col < DataMatrix::kSize; ++col)
                seen.numbers.push_back(data.Get(col, row));
        return seen;
    }
    void ExpectSeen(const TableSeen& want) {
        const TableSeen seen = Seen();
        EXPECT_EQ(seen.texts, want.texts);
        // A plain comparison keeps a failure from printing both whole matrices. The doubles must
        // match exactly.
        EXPECT_TRUE(seen.numbers == want.numbers);
        EXPECT_EQ(seen.rows, want.rows);
        EXPECT_EQ(seen.cols, want.cols);
        EXPECT_EQ(seen.row, want.row);
        EXPECT_EQ(seen.col, want.col);
        EXPECT_EQ(seen.rowSel, want.rowSel);
        EXPECT_EQ(seen.colSel, want.colSel);
        EXPECT_EQ(seen.topRow, want.topRow);
        EXPECT_EQ(seen.leftCol, want.leftCol);
        EXPECT_EQ(seen.degree, want.degree);
        EXPECT_EQ(seen.functionAtTwo, want.functionAtTwo);
    }
};

TEST_F(FitUndoTest, EachKindOfChangeIsOneStepBackAndForth) {
    QTemporaryDir dir;
    const QString file = dir.filePath("puntos.csv");
    {
        // The inner block closes the file, which flushes it to disk before the window opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x;y\r\n1;2,5\r\n-3;4\r\n");
    }
    // A regular system with the solution 2, 3, -1, so Gauss-Jordan has something to change. Each
    // case below ends with an undo, so the next one finds these numbers again.
    TypeTable({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
    // Where the student stands before the change is part of what comes back.
    const struct {
        const char* name;
        std::function<void()> place;
        std::function<void()> change;
    } changes[] = {
        {"a typed cell", [&] { Grid().SetCurrentCell(2, 2); },
         [&] {
             Type("7,5");
             Enter();
         }},
        {"a cell emptied by Backspace", [&] { Grid().SetCurrentCell(1, 4); },
         [&] {
             Key(&Grid(), Qt::Key_Backspace, "\b");
             Enter();
         }},
        {"a paste",
         [&] {
             // The rows have unequal lengths: 5 and 6 overwrite the end of row 3, while 7, 8 and 9
             // open row 4 and reach column 5. Undo therefore has to shrink the table as well as
             // restore texts.
             QApplication::clipboard()->setText("5\t6\n7\t8\t9\n");
             Grid().SetCurrentCell(3, 3);
         },
         [&] { CtrlKey(Qt::Key_V, "\x16"); }},
        {"Delete",
         [&] {
             Grid().SetCurrentCell(1, 1);
             Grid().Model().SelectTo(2, 3);
         },
         [&] { Key(&Grid(), Qt::Key_Delete); }},
        {"a cut",
         [&] {
             Grid().SetCurrentCell(3, 2);
             Grid().Model().SelectTo(3, 4);
         },
         [&] { CtrlKey(Qt::Key_X, "\x18"); }},
        {"Gauss-Jordan", [&] { ClickStrip(FitSkin::GaussJordanStrip); }, [&] { ClickRun(); }},
        {"the inverse", [&] { Key(&Grid(), Qt::Key_4, "4", false, Qt::AltModifier); },
         [&] { Key(&Grid(), Qt::Key_F5); }},
        {"a file opened", [&] { modals.files = {file}; }, [&] { CtrlKey(Qt::Key_O, "\x0f"); }},
        {"a point with the point tool",
         [&] {
             // This case has to come after Gauss-Jordan and the inverse: a line fit locks out the
             // matrix methods, and undo does not lift that lock.
             Grid().SetCurrentCell(4, 1);
             ClickStrip(FitSkin::LineStrip);
         },
         [&] { Click(kOnPlot); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        Grid().setFocus();
        c.place();
        // The snapshot is taken after place, so moving the cell or choosing a method is not
        // counted as part of the step.
        const TableSeen before = Seen();
        c.change();
        const TableSeen after = Seen();
        // A change without effect would make no step, and the undo below would then take back a
        // typed cell of the starting table.
        ASSERT_NE(after.texts, before.texts);
        Undo();
        ExpectSeen(before);
        Redo();
        ExpectSeen(after);
        // The second undo shows that a redone step can be taken back again.
        Undo();
        ExpectSeen(before);
    }
    EXPECT_TRUE(modals.prompts.empty());
}

TEST_F(FitUndoTest, UndoingAFitPointBringsBackThePlotButNotTheOtherMethods) {
    TypeTable({{"0", "1"}, {"10", "5"}});
    ClickStrip(FitSkin::LineStrip);
    ClickRun();
    ASSERT_EQ(dlg->State().m_lastFit, TableMethod::LeastSquaresLine);
    const double firstFit = dlg->State().m_program.Evaluate(2);
    const std::vector<PanelLine> firstPanel = dlg->Panel().Lines();
    Grid().SetCurrentCell(3, 1);
    // kOnPlot itself is (10, 5), already a point on the line, and would leave the function as it
    // is. With (11, 3) the line goes from .4x + 1 to about .27x + 1.11, so its value at 2 falls
    // from 1.8 to about 1.65.
    Click(kOnPlot + QPoint(3, 6)); // (11, 3): the line changes
    ASSERT_NE(dlg->State().m_program.Evaluate(2), firstFit);

    Undo();
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(dlg->State().m_data.rows, 2);
    EXPECT_EQ(dlg->State().m_program.Evaluate(2), firstFit) << "the plot shows the fit before";
    // The size is checked first because the next line reads entry 1, the equation under the
    // method's title.
    ASSERT_EQ(dlg->Panel().Lines().size(), firstPanel.size());
    EXPECT_EQ(dlg->Panel().Lines()[1].text, firstPanel[1].text);
    // Back before the first typed cell, the fitting lock still holds: Gauss is refused.
    for (int i = 0; i < 4; ++i)
        Undo();
    // Four undos for the four typed cells empty the table, so running the fit was no step of its
    // own.
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::LeastSquaresLine);
    EXPECT_TRUE(dlg->Panel().ShowsHelp());
    TypeTable({{"2", "4"}});
    ClickStrip(FitSkin::GaussStrip);
    ClickRun();
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(dlg->State().m_lastFit, TableMethod::LeastSquaresLine);
}

TEST_F(FitUndoTest, FiftyStepsAndMoreGoBackAndComeAgain) {
    const TableSeen empty = Seen();
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 6; ++r) {
        rows.emplace_back();
        // Each cell is one step and holds that step's number, 1 to 60, so a text left in the grid
        // tells how far the undo went.
        for (int c = 0; c < 10; ++c)
            rows.back().push_back(std::to_string(r * 10 + c + 1));
    }
    TypeTable(rows);
    const TableSeen full = Seen();
    for (int i = 0; i < 59; ++i)
        Undo();
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(1, 2), "");
    Undo();
    ExpectSeen(empty);
    Undo(); // nothing more to undo: nothing happens
    ExpectSeen(empty);
    for (int i = 0; i < 60; ++i)
        Redo();
    ExpectSeen(full);
    // A held Ctrl+Z takes back one step only.
    Grid().setFocus();
    Key(&Grid(), Qt::Key_Z, "\x1a", false, Qt::ControlModifier);
    // The first Z is a real press and takes back 60; this one is flagged as a repeat and must
    // leave 59 alone.
    Key(&Grid(), Qt::Key_Z, "\x1a", true, Qt::ControlModifier);
    EXPECT_EQ(Cell(6, 10), "");
    EXPECT_EQ(Cell(6, 9), "59");
}

TEST_F(FitUndoTest, WhileTypingTheKeysUndoTheTypingFirst) {
    TypeTable({{"1"}});
    Grid().SetCurrentCell(1, 2);
    Type("23");
    ASSERT_TRUE(dlg->Editing());
    CtrlKey(Qt::Key_Z, "\x1a");
    EXPECT_TRUE(dlg->Editing());
    // How much typing one undo takes back is the editor's affair, so the test asks just that the
    // text is no longer 23.
    EXPECT_NE(CellEditor().text(), "23");
    EXPECT_NE(dlg->State().m_data.Get(1, 0), 23.0) << "the table follows the editor";
    EXPECT_EQ(Cell(1, 1), "1") << "the table's steps wait";
    CtrlKey(Qt::Key_Z, "\x1a", Qt::ShiftModifier);
    EXPECT_EQ(CellEditor().text(), "23");
    EXPECT_EQ(dlg->State().m_data.Get(1, 0), 23.0);
    // Once the editor is closed, the cell typed is one step.
    Enter();
    // Two digits, an undo and a redo inside the editor still add up to one step of the table.
    Undo();
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(dlg->State().m_data.Get(1, 0), 0.0);
    EXPECT_EQ(Cell(1, 1), "1");
    // A text the degree field holds is its own to take back too.
    DegreeField().setFocus();
    // End puts the caret behind the 1 already there, so typing 5 gives 15.
    Key(&DegreeField(), Qt::Key_End);
    Key(&DegreeField(), Qt::Key_5, "5");
    EXPECT_EQ(DegreeField().text(), "15");
    CtrlKey(Qt::Key_Z, "\x1a");
    EXPECT_EQ(DegreeField().text(), "1");
    EXPECT_EQ(Cell(1, 1), "1");
}

TEST_F(FitUndoTest, TheGridsMenuUndoesAndRedoesWhenThereIsAStep) {
    GridMenu("&Deshacer");
    ASSERT_EQ(modals.menuEntries.size(), 1u);
    // This refers into the recorded menus, so it is read before the next GridMenu call, which may
    // add to that list.
    const std::vector<QString>& first = modals.menuEntries[0];
    EXPECT_EQ(std::count(first.begin(), first.end(), "&Deshacer"), 0) << "nothing to undo yet";
    EXPECT_EQ(std::count(first.begin(), first.end(), "Re&hacer"), 0);

    TypeTable({{"4", "5"}});
    // A change that changes nothing is no step: Delete on empty cells.
    Grid().SetCurrentCell(5, 5);
    Key(&Grid(), Qt::Key_Delete);
    GridMenu("&Deshacer");
    // Had the Delete counted as a step, this undo would have been spent on it and the 5 would
    // still stand.
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 1), "4");
    GridMenu("Re&hacer");
    EXPECT_EQ(Cell(1, 2), "5");
    EXPECT_EQ(dlg->State().m_data.Get(1, 0), 5.0);
    // A cell being typed into is the newest step.
    Grid().setFocus();
    Grid().SetCurrentCell(2, 1);
    Type("6");
    GridMenu("&Deshacer");
    EXPECT_FALSE(dlg->Editing());
    EXPECT_EQ(Cell(2, 1), "");
    EXPECT_EQ(dlg->State().m_data.rows, 1);
}

TEST_F(FitUndoTest, TheTableUndoneIsTheWorkKept) {
    TypeTable({{"1", "2"}});
    Undo();
    // The old window must be gone before the new one is built. Assigning the new window straight
    // to dlg would construct it while the old one still existed, before the table could be handed
    // on.
    dlg.reset();
    dlg = std::make_unique<CFitDlg>(nullptr);
    dlg->show();
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(1, 2), "");
    // A new window starts with no steps to take back.
    Undo();
    EXPECT_EQ(Cell(1, 1), "1");
}

} // namespace
