// The grid's state: headers, current cell and selection, keeping the current cell in view,
// column widths and where the cell editor goes.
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

TEST(GridModelTest, ColumnWidthsAreClampedToASaneRange) {
    struct Case {
        const char* name;
        int col, pixels;
        int wantPixels; // the column's width afterwards
    } cases[] = {
        {"widened", 3, 80, 80},
        {"zero keeps a digit's room", 3, 0, GridModel::kMinColWidthPixels},
        {"dragged off the left", 3, -5000, GridModel::kMinColWidthPixels},
        {"huge shows whole in the view", 3, 1 << 30, GridModel::kMaxColWidthPixels},
        {"the header column stays", 0, 90, 33},
        {"past the last column: nothing", 100, 90, 0},
        {"before the first: nothing", -1, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        grid.SetColWidthPixels(c.col, c.pixels);
        EXPECT_EQ(grid.ColWidthPixels(c.col), c.wantPixels);
    }
}

TEST(GridModelTest, CellsEditorAndHitTestsFollowTheWidths) {
    GridModel grid;
    grid.SetColWidthPixels(2, 80);
    // Column 1 at 33 pixels, column 2 at 80, column 3 after them.
    EXPECT_EQ(grid.ColumnLeft(2), 66);
    EXPECT_EQ(grid.ColumnLeft(3), 146);
    EXPECT_EQ(grid.ColAt(145), 2);
    EXPECT_EQ(grid.ColAt(146), 3);
    EXPECT_EQ(grid.TextWidth(2, 233), 80 - 2 * GridModel::kCellMargin);
    // Cut by the view's edge: only the part that shows.
    EXPECT_EQ(grid.TextWidth(2, 100), 100 - 66 - 2 * GridModel::kCellMargin);
    grid.MoveTo(1, 2);
    Rect editor = grid.EditorRect(false);
    EXPECT_EQ(editor.left, 66);
    EXPECT_EQ(editor.Width(), 79);
    grid.MoveTo(1, 3);
    EXPECT_EQ(grid.EditorRect(false).left, 146);

    // Borders are caught on the grid line at a column's last pixel, give or take the grip.
    const int viewRight = 233;
    EXPECT_EQ(grid.BorderAt(145, viewRight), 2);
    EXPECT_EQ(grid.BorderAt(145 + GridModel::kBorderGrip, viewRight), 2);
    EXPECT_EQ(grid.BorderAt(65, viewRight), 1);
    EXPECT_EQ(grid.BorderAt(100, viewRight), 0);
    EXPECT_EQ(grid.BorderAt(32, viewRight), 0); // the header column's border is fixed
}

TEST(GridModelTest, ScrollingKeepsTheCurrentColumnWholeInTheView) {
    struct Case {
        const char* name;
        int wideCol, widePixels; // one column widened
        int col;                 // made current from LeftCol 1
        int wantLeft;
    } cases[] = {
        {"six columns of 33 fill the view", 0, 0, 6, 1},
        {"a wide column pushes the sixth out", 2, 100, 6, 3},
        {"a column as wide as the view stands alone", 4, 200, 4, 4},
        {"the column after a full-width one", 4, 200, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        grid.SetColWidthPixels(c.wideCol, c.widePixels);
        grid.MoveTo(1, c.col);
        grid.KeepCurrentInView();
        EXPECT_EQ(grid.LeftCol(), c.wantLeft);
        // Whatever scrolled, the current column lies wholly in the 200 pixels after the header.
        EXPECT_GE(grid.ColumnLeft(c.col), grid.ColumnLeft(grid.LeftCol()));
        EXPECT_LE(grid.ColumnLeft(c.col + 1), grid.ColumnLeft(grid.LeftCol()) + 200);
    }
}

TEST(GridModelTest, TheLastColumnCanAlwaysBeScrolledTo) {
    GridModel grid;
    EXPECT_EQ(grid.MaxLeftCol(), 94);
    grid.SetColWidthPixels(99, 200);
    EXPECT_EQ(grid.MaxLeftCol(), 99);
    grid.SetLeftCol(99);
    EXPECT_EQ(grid.LeftCol(), 99);
    // Narrowing it again: the first column shown moves back so the view stays filled.
    grid.SetColWidthPixels(99, 12);
    EXPECT_LT(grid.LeftCol(), 99);
    EXPECT_EQ(grid.LeftCol(), grid.MaxLeftCol());
    grid.SetLeftCol(1000);
    EXPECT_EQ(grid.LeftCol(), grid.MaxLeftCol());
}

TEST(GridModelTest, TheWidestTextSetsTheFittedWidthHeaderIncluded) {
    const MeasureText sixPerCharacter = [](std::string_view t) {
        return 6 * static_cast<int>(t.size());
    };
    GridModel grid;
    // An empty column still shows its header "7": one character and the margins, at least the
    // narrowest width.
    EXPECT_EQ(grid.WidestTextWidth(7, sixPerCharacter), GridModel::kMinColWidthPixels);
    grid.SetText(40, 7, "-.9999999999");
    grid.SetText(99, 7, "12");
    EXPECT_EQ(grid.WidestTextWidth(7, sixPerCharacter), 12 * 6 + 2 * GridModel::kCellMargin);
    grid.SetText(5, 7, std::string(500, '9'));
    EXPECT_EQ(grid.WidestTextWidth(7, sixPerCharacter), GridModel::kMaxColWidthPixels);
}
