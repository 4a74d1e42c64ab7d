// The clipboard's texts both ways: copying a block, pasting tab- or blank-separated text.
#include "fit/GridClipboard.h"

#include <gtest/gtest.h>
#include <string>

// Each row ends in a line end, the last one too, and an empty cell still takes its place between
// tabs: cell (3, 2) was never set, so the second line starts with a tab.
TEST(GridClipboardTest, CopiedBlockIsTabsAndLineEnds) {
    GridModel grid;
    grid.SetText(2, 2, "1.5");
    grid.SetText(2, 3, "x");
    grid.SetText(3, 3, "-4");
    EXPECT_EQ(BlockText(grid, {2, 2, 3, 3}), "1.5\tx\n\t-4\n");
    EXPECT_EQ(BlockText(grid, {2, 2, 2, 2}), "1.5\n");
}

struct PasteCase {
    const char* name;
    const char* text;
    // Expected texts of rows 1..2, columns 1..3 after pasting at (1, 1).
    const char* cells[2][3];
    bool overflow;
};

TEST(GridClipboardTest, PasteSplitsRowsAndFields) {
    // Tabs and blanks split differently: a run of blanks is one separator and leading blanks are
    // skipped, so "  1   2 3" gives three fields. The control byte row breaks its literal after
    // \x7f because a hex escape takes in all hex digits that follow and would swallow the 2.
    const PasteCase cases[] = {
        {"tabs, LF", "1\t2\t3\n4\t5\t6", {{"1", "2", "3"}, {"4", "5", "6"}}, false},
        {"CRLF with a trailing line end",
         "1\t2\r\n3\t4\r\n",
         {{"1", "2", ""}, {"3", "4", ""}},
         false},
        {"CR alone", "1\r2", {{"1", "", ""}, {"2", "", ""}}, false},
        {"blanks", "  1   2 3\n4 5", {{"1", "2", "3"}, {"4", "5", ""}}, false},
        {"ragged rows", "1\n2\t3\t4", {{"1", "", ""}, {"2", "3", "4"}}, false},
        {"control bytes dropped",
         "1\x01\t\x7f"
         "2",
         {{"1", "2", ""}, {"", "", ""}},
         false},
        {"empty", "", {{"", "", ""}, {"", "", ""}}, false},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each row puts the paste at (1, 1), where the current cell starts, and
        // leaves no texts from the row before.
        GridModel grid;
        DataMatrix data;
        const PasteResult result = PasteText(grid, data, c.text);
        EXPECT_EQ(result.overflow, c.overflow);
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(grid.Text(r + 1, col + 1), c.cells[r][col]) << r << "," << col;
    }
}

TEST(GridClipboardTest, PastedCellsConvertAsTypedWithDecimalComma) {
    GridModel grid;
    DataMatrix data;
    grid.MoveTo(3, 2);
    PasteText(grid, data, "1,5\t-2\n1.2.3\tabc\n");
    EXPECT_EQ(grid.Text(3, 2), "1,5");
    // The table counts from zero and takes the column first, so grid cell (3, 2) is Get(1, 2). The
    // cell keeps its comma while the table holds 1.5.
    EXPECT_DOUBLE_EQ(data.Get(1, 2), 1.5);
    EXPECT_DOUBLE_EQ(data.Get(2, 2), -2.0);
    EXPECT_DOUBLE_EQ(data.Get(1, 3), 1.2);
    EXPECT_DOUBLE_EQ(data.Get(2, 3), 0.0);
    EXPECT_EQ(data.rows, 4);
}

TEST(GridClipboardTest, PasteLeavesCellsOutsideItsBlockAndEmptyFieldsBlankInside) {
    GridModel grid;
    DataMatrix data;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            grid.SetText(r, c, "9");
            data.Set(c - 1, r - 1, 9.0);
        }
    grid.MoveTo(2, 2);
    // The tab makes two fields, so the pasted block reaches column 3 although its second field is
    // empty.
    const PasteResult result = PasteText(grid, data, "1\t\n");
    EXPECT_EQ(grid.Text(2, 2), "1");
    EXPECT_EQ(grid.Text(2, 3), ""); // an empty field between tabs blanks its cell
    EXPECT_EQ(data.Get(2, 1), 0.0);
    EXPECT_EQ(grid.Text(1, 2), "9");
    EXPECT_EQ(grid.Text(3, 3), "9");
    EXPECT_EQ(grid.Text(2, 1), "9");
    EXPECT_EQ(result.block.top, 2);
    EXPECT_EQ(result.block.right, 3);
}

TEST(GridClipboardTest, OverflowBeyondRowAndColumn99IsLeftOut) {
    GridModel grid;
    DataMatrix data;
    grid.MoveTo(98, 98);
    // Only the top left 2 x 2 part of the nine numbers fits from (98, 98), so 5 lands in the last
    // cell and 3, 6, 7, 8 and 9 are dropped.
    const PasteResult result = PasteText(grid, data, "1\t2\t3\n4\t5\t6\n7\t8\t9\n");
    EXPECT_TRUE(result.overflow);
    EXPECT_EQ(grid.Text(98, 98), "1");
    EXPECT_EQ(grid.Text(99, 99), "5");
    EXPECT_EQ(data.rows, 99);
    EXPECT_EQ(data.cols, 99);

    // Trailing blanks beyond the grid are not a loss.
    GridModel edge;
    edge.MoveTo(99, 99);
    EXPECT_FALSE(PasteText(edge, data, "1\t\n\n").overflow);
}

TEST(GridClipboardTest, HugeTextsStayWithinTheGridAndCellLimit) {
    GridModel grid;
    DataMatrix data;
    // A million digits would be far beyond the range of a double; cut to 255 they make about
    // 7.8e254, which still fits.
    const std::string oneField(1'000'000, '7');
    PasteText(grid, data, oneField);
    EXPECT_EQ(grid.Text(1, 1).size(), kMaxPastedCellText);
    EXPECT_GT(data.Get(0, 0), 7e254); // the number of the 255 digits kept

    std::string many;
    for (int i = 0; i < 200'000; ++i)
        many += "1\t";
    many += "\n";
    GridModel wide;
    EXPECT_TRUE(PasteText(wide, data, many).overflow);
    EXPECT_EQ(wide.Text(1, 99), "1");
}
