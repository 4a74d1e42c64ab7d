// The fitting window's undo history: a copy of the window puts back exactly what it took, only
// a change to the table is a step, and the steps go back and forth in order up to the limit.
#include "fit/TableHistory.h"

#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "fit/GridEditing.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Undo history is exercised here without any widgets, on a grid model, a fitting state and a panel
// held together. A change is bracketed by two captures, one before and one after, and both go to
// Record, which refuses a pair whose tables are the same. Undo and Redo are handed the window as
// it stands and return the snapshot to go to. They do not touch the window themselves, so the
// caller applies the result with RestoreTable.
ExprTree Parse(std::string text) {
    EXPECT_EQ(PrepareExpression(text), 0);
    return ParseExpression(text);
}

// A window's grid, state and panel, with a one-cell table.
struct Window {
    GridModel grid;
    FitState state;
    InfoPanel panel;

    explicit Window(const std::string& cell) {
        ReplaceTable(grid, state.m_data, {{cell}});
        TakeFunction(state, Parse("3"));
    }
    TableSnapshot Capture() const { return CaptureTable(grid, state, panel); }
    // Writes at the grid's current cell, so a test that wants another cell calls MoveTo first.
    void Type(const std::string& text) { CommitCellText(grid, state.m_data, text); }
};

TEST(TableHistoryTest, ACopyPutsBackTheWindowAsItStood) {
    Window w("");
    // Uneven rows, a text that is no number and a decimal comma. The grid counts from 1 as (row,
    // column), the data from 0 as (column, row): Text(3, 1) "0,5" is Get(0, 2) 0.5.
    ReplaceTable(w.grid, w.state.m_data, {{"1", "2"}, {"", "x"}, {"0,5"}});
    // A method's number keeps digits its text rounds away.
    w.state.m_data.Set(1, 0, 2.0000000001);
    w.grid.MoveTo(2, 1);
    w.grid.SelectTo(3, 2);
    w.grid.SetTopRow(2);
    w.state.m_degree = 2;
    TakeFunction(w.state, Parse("1.5*x+2.5"));
    w.panel.ShowRefusal(RefusalReason::NoRoomForPoint);
    w.state.m_method = TableMethod::LeastSquaresLine;
    const TableSnapshot copy = w.Capture();

    // Everything changed, the lock set and the grid scrolled far away.
    ReplaceTable(w.grid, w.state.m_data, {{"9"}});
    // Moving the cursor and then bringing it into view changes the scroll position too, so the
    // restore has to put back the top row and left column as well as the cell.
    w.grid.MoveTo(90, 90);
    w.grid.KeepCurrentInView();
    w.state.m_degree = 5;
    // The new function's numbers take the constant table's entries the old one named.
    TakeFunction(w.state, Parse("0.75*x^3+9.5"));
    w.panel.ShowHelp();
    w.state.m_lastFit = TableMethod::LeastSquaresLine;

    RestoreTable(copy, w.grid, w.state, w.panel);
    EXPECT_EQ(w.grid.Text(1, 2), "2");
    EXPECT_EQ(w.grid.Text(2, 2), "x");
    EXPECT_EQ(w.grid.Text(3, 1), "0,5");
    EXPECT_EQ(w.grid.Text(1, 3), "");
    // Compared exactly: reading the text "2" again would give 2.0, so the number has to come from
    // the copy's data.
    EXPECT_EQ(w.state.m_data.Get(1, 0), 2.0000000001);
    EXPECT_EQ(w.state.m_data.Get(0, 2), 0.5);
    EXPECT_EQ(w.state.m_data.rows, copy.data.rows);
    EXPECT_EQ(w.state.m_data.cols, copy.data.cols);
    EXPECT_EQ(w.grid.Row(), 2);
    EXPECT_EQ(w.grid.Col(), 1);
    EXPECT_EQ(w.grid.RowSel(), 3);
    EXPECT_EQ(w.grid.ColSel(), 2);
    EXPECT_EQ(w.grid.TopRow(), 2);
    EXPECT_EQ(w.grid.LeftCol(), 1);
    EXPECT_EQ(w.state.m_degree, 2);
    // 1.5*3+2.5 = 7, while the function taken in between gives 0.75*27+9.5 = 29.75.
    EXPECT_EQ(w.state.m_program.Evaluate(3), 7);
    ASSERT_NE(w.state.m_program.Tree(), nullptr);
    EXPECT_EQ(w.state.m_expr.code, w.state.m_program.Tree()->code);
    ASSERT_EQ(w.panel.Lines().size(), copy.panel.Lines().size());
    EXPECT_EQ(w.panel.Lines()[0].text, copy.panel.Lines()[0].text);
    // The method and the fitting lock belong to the session, not to the table.
    EXPECT_EQ(w.state.m_method, TableMethod::LeastSquaresLine);
    // Set after the copy was taken, so finding it still set shows that the restore left it alone.
    EXPECT_EQ(w.state.m_lastFit, TableMethod::LeastSquaresLine);
    EXPECT_TRUE(SameTable(w.Capture(), copy));
}

TEST(TableHistoryTest, OnlyTextsAndNumbersMakeADifferentTable) {
    const Window base("1");
    // Each case changes its own fresh window, and `same` is the answer expected from SameTable.
    // Text and number both count: "1,0" differs from "1" though both are 1, and 1.0001 behind an
    // unchanged "1" differs too.
    struct Case {
        const char* name;
        void (*change)(Window&);
        bool same;
    } cases[] = {
        {"nothing", [](Window&) {}, true},
        {"another text", [](Window& w) { w.Type("2"); }, false},
        {"the same number written otherwise", [](Window& w) { w.Type("1,0"); }, false},
        {"a text that is no number", [](Window& w) { w.Type("abc"); }, false},
        {"a number behind the same text", [](Window& w) { w.state.m_data.Set(0, 0, 1.0001); },
         false},
        {"a cell far away",
         [](Window& w) {
             w.grid.MoveTo(50, 60);
             w.Type("7");
         },
         false},
        {"the extent only",
         [](Window& w) {
             // Goes to the data alone, so the grid's texts stay as they were.
             w.state.m_data.Set(3, 3, 0.0);
             w.state.m_data.Trim();
         },
         true},
        {"cursor, degree, function and panel",
         [](Window& w) {
             // A snapshot carries these along and RestoreTable puts them back, yet the comparison
             // passes over them, so moving the cursor alone makes no undo step.
             w.grid.MoveTo(4, 4);
             w.state.m_degree = 3;
             TakeFunction(w.state, Parse("x"));
             w.panel.ShowNote("nota");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w("1");
        c.change(w);
        EXPECT_EQ(SameTable(base.Capture(), w.Capture()), c.same);
    }
}

TEST(TableHistoryTest, StepsGoBackAndForthInOrder) {
    Window w("");
    TableHistory history;
    EXPECT_FALSE(history.Undo(w.Capture()));
    EXPECT_FALSE(history.Redo(w.Capture()));
    for (const char* text : {"1", "2", "3"}) {
        TableSnapshot before = w.Capture();
        w.Type(text);
        EXPECT_TRUE(history.Record(std::move(before), w.Capture()));
    }
    // A change that changed nothing is no step.
    TableSnapshot before = w.Capture();
    w.Type("3");
    EXPECT_FALSE(history.Record(std::move(before), w.Capture()));
    EXPECT_EQ(history.UndoSteps(), 3u);

    // The current window is passed in so that the opposite direction can return to it. The
    // assertion guards the dereference, and when it fails it leaves the lambda, not the test.
    const auto undo = [&] {
        std::optional<TableSnapshot> back = history.Undo(w.Capture());
        ASSERT_TRUE(back);
        RestoreTable(*back, w.grid, w.state, w.panel);
    };
    const auto redo = [&] {
        std::optional<TableSnapshot> back = history.Redo(w.Capture());
        ASSERT_TRUE(back);
        RestoreTable(*back, w.grid, w.state, w.panel);
    };
    // From "3" the three undos give "2", "1" and the empty start. The two redos give "1" and "2",
    // which leaves "3" still to be redone.
    undo();
    EXPECT_EQ(w.grid.Text(1, 1), "2");
    undo();
    undo();
    EXPECT_EQ(w.grid.Text(1, 1), "");
    EXPECT_EQ(w.state.m_data.rows, 0);
    EXPECT_FALSE(history.CanUndo());
    redo();
    redo();
    EXPECT_EQ(w.grid.Text(1, 1), "2");
    EXPECT_EQ(w.state.m_data.Get(0, 0), 2.0);
    EXPECT_TRUE(history.CanRedo());

    // A new change drops what was undone.
    before = w.Capture();
    w.Type("5");
    EXPECT_TRUE(history.Record(std::move(before), w.Capture()));
    EXPECT_FALSE(history.CanRedo());
    undo();
    EXPECT_EQ(w.grid.Text(1, 1), "2");
}

TEST(TableHistoryTest, TheOldestStepsGoPastTheLimit) {
    Window w("");
    TableHistory history;
    // Step i leads from text i-1 to text i. Five steps too many push out steps 1 to 5, so the
    // oldest one kept is step 6, and undoing it shows "5".
    const int changes = static_cast<int>(TableHistory::kMaxSteps) + 5;
    for (int i = 1; i <= changes; ++i) {
        TableSnapshot before = w.Capture();
        w.Type(std::to_string(i));
        history.Record(std::move(before), w.Capture());
    }
    EXPECT_EQ(history.UndoSteps(), TableHistory::kMaxSteps);
    while (std::optional<TableSnapshot> back = history.Undo(w.Capture()))
        RestoreTable(*back, w.grid, w.state, w.panel);
    EXPECT_EQ(w.grid.Text(1, 1), "5");
    // Every step undone comes back.
    while (std::optional<TableSnapshot> back = history.Redo(w.Capture()))
        RestoreTable(*back, w.grid, w.state, w.panel);
    EXPECT_EQ(w.grid.Text(1, 1), std::to_string(changes));
}

} // namespace
