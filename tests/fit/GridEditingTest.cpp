// Edits that touch grid and table together: typing, committing, the point tool, Delete.
#include "fit/GridEditing.h"
#include "methods/CellNumber.h"

#include <gtest/gtest.h>

// The number is read from the front and stops at the first character that cannot belong to it, so
// "2e" gives 2 and "0x10" gives 0. A comma is a decimal sign only when it is the sole separator:
// "1,5" is 1.5, but "1,5,2" stops at 1 and "1.234,5" at 1.234. "inf", "nan" and the overflowing
// "1e999" give 0, not a value that is not finite.
TEST(CellNumberTest, LeadingNumberWithDecimalComma) {
    struct Case {
        const char* text;
        double want;
    } cases[] = {
        {"12", 12.0},       {"1.2.3", 1.2},  {"", 0.0},     {"-", 0.0},       {"abc", 0.0},
        {"-.5", -0.5},      {" 7", 7.0},     {"1,5", 1.5},  {"-1,25", -1.25}, {"1,5,2", 1.0},
        {"1.234,5", 1.234}, {"2e3", 2000.0}, {"2e", 2.0},   {"inf", 0.0},     {"nan", 0.0},
        {"1e999", 0.0},     {"+3", 3.0},     {"0x10", 0.0}, {"5x", 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadCellNumber(c.text), c.want);
    }
}

TEST(GridEditingTest, TypedCellSetsTableAndDegreeFollowsRows) {
    GridModel grid;
    DataMatrix data;
    TypedCellChanged(grid, data, "1");
    // Each call gets the editor's whole text, so 12 replaces the 1.
    TypedCellChanged(grid, data, "12");
    EXPECT_EQ(data.Get(0, 0), 12.0);
    EXPECT_EQ(DegreeForRows(data), 1);
    grid.MoveTo(5, 1);
    TypedCellChanged(grid, data, "3");
    EXPECT_EQ(data.rows, 5);
    EXPECT_EQ(data.cols, 1);
    // Rows 2 to 4 are blank but count, so five rows give degree 4. The single row above gave 1,
    // not 0.
    EXPECT_EQ(DegreeForRows(data), 4);
}

TEST(GridEditingTest, CommitShowsTextAsTypedAndEmptiedCellLosesItsValue) {
    GridModel grid;
    DataMatrix data;
    TypedCellChanged(grid, data, "1.2.3");
    CommitCellText(grid, data, "1.2.3");
    EXPECT_EQ(grid.Text(1, 1), "1.2.3");
    EXPECT_EQ(data.Get(0, 0), 1.2);
    // Backspace opens an empty editor: committing it blanks the cell and the value.
    CommitCellText(grid, data, "");
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(data.Get(0, 0), 0.0);
}

TEST(GridEditingTest, ATypedZeroIsDataABlankCellIsNot) {
    GridModel grid;
    DataMatrix data;
    // An opened file with a gap at (row 3, y) and a (0, 0) point last.
    ReplaceTable(grid, data, {{"0", "1"}, {"1", "3"}, {"2", ""}, {"0", "0"}});
    // Trim goes by which cells are filled, not by their values: Get would give 0 for the typed
    // zero and for the gap alike, and a trim by value would lose the last point.
    data.Trim();
    EXPECT_EQ(data.rows, 4);
    EXPECT_TRUE(data.IsFilled(0, 3));
    EXPECT_FALSE(data.IsFilled(1, 2));
    // Typing "0" fills a cell, blanks alone empty it.
    grid.MoveTo(3, 2);
    CommitCellText(grid, data, "0");
    EXPECT_TRUE(data.IsFilled(1, 2));
    CommitCellText(grid, data, "  ");
    EXPECT_FALSE(data.IsFilled(1, 2));
    // Delete empties the block, and the emptied last row leaves the extent.
    grid.MoveTo(4, 1);
    grid.SelectTo(4, 2);
    ClearSelectedBlock(grid, data);
    // Row 3 stays because its first column still holds the 2, even with its second cell emptied.
    EXPECT_EQ(data.rows, 3);
}

TEST(GridEditingTest, PutPointWritesPairAndMovesDown) {
    GridModel grid;
    DataMatrix data;
    grid.MoveTo(2, 3);
    ASSERT_TRUE(PutPoint(grid, data, 1.5, -2.0));
    EXPECT_EQ(grid.Text(2, 3), "1.5");
    EXPECT_EQ(grid.Text(2, 4), "-2");
    EXPECT_EQ(data.Get(2, 1), 1.5);
    EXPECT_EQ(data.Get(3, 1), -2.0);
    // The current cell goes down but stays in the x column, so the next point lands right below
    // this one.
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 3);
}

TEST(GridEditingTest, PutPointRefusesRowAndColumn99) {
    // Row 99 has no row below to move to, and column 99 has no column to its right for y. A
    // refusal must leave the text, the table's extent and the current cell alone, with no half of
    // the pair written.
    for (auto [row, col] : {std::pair{99, 1}, std::pair{5, 99}}) {
        SCOPED_TRACE(row * 100 + col);
        GridModel grid;
        DataMatrix data;
        grid.MoveTo(row, col);
        EXPECT_FALSE(PutPoint(grid, data, 1.0, 2.0));
        EXPECT_EQ(grid.Text(row, col), "");
        EXPECT_EQ(data.rows, 0);
        EXPECT_EQ(grid.Row(), row);
    }
}

TEST(GridEditingTest, DeleteBlanksAndZeroesTheBlockAndTrims) {
    GridModel grid;
    DataMatrix data;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            grid.SetText(r, c, "7");
            data.Set(c - 1, r - 1, 7.0);
        }
    grid.MoveTo(4, 3);
    // Selecting from (4, 3) back to (3, 1) gives the corners in reverse order; the block must
    // still cover rows 3 and 4 in all three columns.
    grid.SelectTo(3, 1);
    ClearSelectedBlock(grid, data);
    EXPECT_EQ(grid.Text(3, 1), "");
    EXPECT_EQ(grid.Text(4, 3), "");
    EXPECT_EQ(grid.Text(2, 3), "7");
    EXPECT_EQ(data.Get(0, 2), 0.0);
    EXPECT_EQ(data.Get(2, 1), 7.0);
    EXPECT_EQ(data.rows, 2);
    // Rows 1 and 2 still fill three columns, so only the row count shrinks.
    EXPECT_EQ(data.cols, 3);
}

TEST(GridEditingTest, ReplaceTableWritesTextsAndValuesAndLeavesNothingBehind) {
    GridModel grid;
    DataMatrix data;
    grid.SetText(5, 5, "9");
    data.Set(4, 4, 9.0);
    std::vector<std::vector<std::string>> rows = {{"1,5", "", "-2"}, {}, {"x", "3"}};
    // A row and a column too many: left out.
    rows.push_back(std::vector<std::string>(100, "7"));
    // The row just pushed is the fourth, with 100 texts; resizing adds rows 5 to 100 with a single
    // "8" each. The hundredth row and column are dropped, which leaves 99 x 99.
    rows.resize(100, {"8"});
    ReplaceTable(grid, data, rows);
    // The new row 5 has one text only, so this cell is blank only if cells the new rows do not
    // reach are cleared too.
    EXPECT_EQ(grid.Text(5, 5), "") << "the old table is gone";
    EXPECT_EQ(grid.Text(5, 1), "8");
    EXPECT_EQ(grid.Text(1, 1), "1,5");
    EXPECT_EQ(data.Get(0, 0), 1.5);
    EXPECT_EQ(data.Get(2, 0), -2.0);
    EXPECT_EQ(grid.Text(3, 1), "x");
    EXPECT_EQ(data.Get(1, 2), 3.0);
    EXPECT_EQ(grid.Text(4, 99), "7");
    EXPECT_EQ(data.rows, 99);
    EXPECT_EQ(data.cols, 99);
    ReplaceTable(grid, data, {});
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(data.rows, 0);
}
