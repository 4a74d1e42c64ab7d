// The grid's state: headers, current cell and selection, keeping the current cell in view, and
// where the cell editor goes.
#include "fit/GridModel.h"

#include <gtest/gtest.h>

TEST(GridModelTest, HeadersNumberRowsAndColumnsFromOneAndStartAtOneOne) {
    const GridModel grid;
    EXPECT_EQ(grid.Text(0, 0), "");
    EXPECT_EQ(grid.Text(0, 1), "1");
    EXPECT_EQ(grid.Text(0, 99), "99");
    EXPECT_EQ(grid.Text(99, 0), "99");
    EXPECT_EQ(grid.Text(5, 5), "");
    EXPECT_EQ(grid.Text(100, 1), ""); // outside: empty, never a crash
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.LeftCol(), 1);
}

TEST(GridModelTest, SelectionSpansCurrentCellAndOtherCornerInEitherOrder) {
    GridModel grid;
    grid.MoveTo(5, 4);
    grid.MoveTo(2, 7, true);
    const GridBlock block = grid.Selection();
    EXPECT_EQ(block.top, 2);
    EXPECT_EQ(block.left, 4);
    EXPECT_EQ(block.bottom, 5);
    EXPECT_EQ(block.right, 7);
    grid.MoveTo(3, 3);
    EXPECT_EQ(grid.Selection().top, 3);
    EXPECT_EQ(grid.Selection().bottom, 3);
    // The headers and the cells past 99 are never current.
    grid.MoveTo(0, 120);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 99);
}

TEST(GridModelTest, KeepsCurrentCellWithinEightRowsAndSixColumns) {
    struct Case {
        const char* name;
        int top, left, row, col;
        int wantTop, wantLeft;
    } cases[] = {
        {"Down from row 8 to 9 with TopRow 1", 1, 1, 9, 1, 2, 1},
        {"row 8 still in view", 1, 1, 8, 6, 1, 1},
        {"column 7 scrolls one column", 1, 1, 1, 7, 1, 2},
        {"above the top row", 10, 10, 4, 3, 4, 3},
        {"last cell", 1, 1, 99, 99, 92, 94},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        grid.SetTopRow(c.top);
        grid.SetLeftCol(c.left);
        grid.MoveTo(c.row, c.col);
        grid.KeepCurrentInView();
        EXPECT_EQ(grid.TopRow(), c.wantTop);
        EXPECT_EQ(grid.LeftCol(), c.wantLeft);
    }
}

TEST(GridModelTest, EditorRectFollowsTheTwipsOfFixedAndScrolledCells) {
    struct Case {
        const char* name;
        bool border;
        int top, left, row, col;
        int x, y, width, height; // the editor's place and size in pixels
    } cases[] = {
        // 500 twips = 33.3 pixels a column, 240 twips = 16 pixels a row; size (w - 2) / 15.
        {"first cell", false, 1, 1, 1, 1, 33, 16, 33, 15},
        {"third column", false, 1, 1, 1, 3, 100, 16, 33, 15},
        {"border adds one pixel", true, 1, 1, 1, 1, 34, 17, 33, 15},
        {"scrolled", false, 4, 3, 6, 5, 100, 48, 33, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        grid.SetTopRow(c.top);
        grid.SetLeftCol(c.left);
        grid.MoveTo(c.row, c.col);
        const Rect r = grid.EditorRect(c.border);
        EXPECT_EQ(r.left, c.x);
        EXPECT_EQ(r.top, c.y);
        EXPECT_EQ(r.Width(), c.width);
        EXPECT_EQ(r.Height(), c.height);
        if (!c.border) {
            // The painted cell starts where the editor does.
            EXPECT_EQ(grid.ColumnLeft(c.col), r.left);
            EXPECT_EQ(grid.RowTop(c.row), r.top);
        }
    }
}

TEST(GridModelTest, HitTestFindsCellsHeadersAndNothingPastTheEnd) {
    GridModel grid;
    EXPECT_EQ(grid.RowAt(5), 0);
    EXPECT_EQ(grid.ColAt(5), 0);
    EXPECT_EQ(grid.RowAt(16), 1);
    EXPECT_EQ(grid.ColAt(99), 2);
    EXPECT_EQ(grid.ColAt(100), 3);
    grid.SetTopRow(92);
    EXPECT_EQ(grid.RowAt(16 + 7 * 16), 99);
    EXPECT_EQ(grid.RowAt(16 + 8 * 16), -1);
}
