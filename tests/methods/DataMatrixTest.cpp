/*
 * Exercises the table of numbers behind the methods: its extent in cols and rows, which of its
 * cells are filled, and the row exchange and power helpers that work with it. Set grows the
 * extent, Erase empties a cell without shrinking it, Trim cuts it back to the data and Clear
 * resets it to nothing. A filled zero and an empty cell both read as 0, so only IsFilled and Trim
 * tell them apart.
 */
#include "methods/DataMatrix.h"
#include "methods/MatrixSteps.h"
#include "methods/PolynomialText.h"
#include "tests/methods/RecordingWindow.h"

#include <gtest/gtest.h>

TEST(DataMatrix, SetGrowsTheExtentAndGetReadsZeroOutsideIt) {
    DataMatrix data;
    // Indices start at 0 with the column first, so (2, 1) needs 3 columns and 2 rows.
    data.Set(2, 1, 7.5);
    EXPECT_EQ(data.cols, 3);
    EXPECT_EQ(data.rows, 2);
    EXPECT_EQ(data.Get(2, 1), 7.5);
    EXPECT_EQ(data.Get(0, 0), 0.0);
    data.Set(0, 0, 1.0);
    EXPECT_EQ(data.cols, 3); // never shrinks
    EXPECT_EQ(data.rows, 2);
    EXPECT_EQ(data.Get(3, 1), 0.0);
    EXPECT_EQ(data.Get(2, 2), 0.0);
    EXPECT_EQ(data.Get(-1, 0), 0.0);
    data.Clear();
    EXPECT_EQ(data.cols, 0);
    EXPECT_EQ(data.rows, 0);
    EXPECT_EQ(data.Get(2, 1), 0.0);
    data.Set(2, 1, 1.0);
    EXPECT_EQ(data.Get(0, 0), 0.0); // cleared cells come back empty
}

// Empty rows at the end go first, then empty columns at the end, but only down to one more than
// the rows left. Two rows with data in 2 of 5 columns keep 3 columns; an all-empty table ends with
// 0 rows and 1 column. A table already narrower than that is not widened.
TEST(DataMatrix, TrimShrinksToTheData) {
    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
        int cols, rowsAfter;
    };
    const double E = kEmpty;
    const std::vector<Case> cases = {
        {"a typed zero row last counts", {{1, 2}, {3, 4}, {0, 0}}, 2, 3},
        {"a typed (0, 0) alone counts", {{0, 0}}, 2, 1},
        {"an empty row last is dropped", {{1, 2}, {3, 4}, {E, E}}, 2, 2},
        {"a zero row between rows counts", {{1, 2}, {0, 0}, {3, 4}}, 2, 3},
        {"an empty row between rows stays inside", {{1, 2}, {E, E}, {3, 4}}, 2, 3},
        {"narrow table keeps its width", {{1, 2}, {3, 4}, {5, 6}}, 2, 3},
        {"trailing empty columns go down to rows + 1", {{1, 2, E, E, E}, {3, 4, E, E, E}}, 3, 2},
        {"typed zero columns stay", {{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}, 5, 2},
        {"a filled last column stays", {{1, E, E, 9}}, 4, 1},
        {"all empty", {{E, E, E}, {E, E, E}}, 1, 0},
        {"all typed zeros", {{0, 0, 0}, {0, 0, 0}}, 3, 2},
        {"empties kept left of a filled column", {{1, E, E, E, E}, {E, E, E, 7, E}}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataMatrix data;
        Fill(data, c.rows);
        data.Trim();
        EXPECT_EQ(data.cols, c.cols);
        EXPECT_EQ(data.rows, c.rowsAfter);
    }
}

TEST(DataMatrix, FilledCellsFollowSetEraseAndClear) {
    DataMatrix data;
    data.Set(1, 2, 0.0);
    EXPECT_TRUE(data.IsFilled(1, 2));  // a typed 0 is data
    EXPECT_FALSE(data.IsFilled(0, 0)); // cells the extent took in start empty
    EXPECT_FALSE(data.IsFilled(5, 5)); // outside the extent
    data.Erase(1, 2);
    EXPECT_FALSE(data.IsFilled(1, 2));
    EXPECT_EQ(data.rows, 3); // erasing keeps the extent until a trim
    data.Trim();
    EXPECT_EQ(data.rows, 0);
    data.Set(0, 0, 4.0);
    data.Set(3, 1, 5.0);
    // Marks the gaps inside the 4 x 2 extent as filled too, such as (2, 0), which was never set.
    data.FillExtent();
    EXPECT_TRUE(data.IsFilled(2, 0));
    data.Clear();
    data.Set(1, 1, 2.0);
    EXPECT_FALSE(data.IsFilled(0, 0)); // cleared cells come back empty
}

TEST(DataMatrix, PivotKeepsTheEarliestRowOnATie) {
    DataMatrix data;
    Fill(data, {{1, 10}, {-3, 20}, {3, 30}});
    // Column 0 holds 1, -3 and 3. The sizes of -3 and 3 tie, so the upper row wins and changes
    // places with row 0, its 20 moving along.
    PivotRows(0, data, 1);
    EXPECT_EQ(data.Get(0, 0), -3);
    EXPECT_EQ(data.Get(1, 0), 20);
    EXPECT_EQ(data.Get(0, 1), 1);
    EXPECT_EQ(data.Get(1, 1), 10);
    PivotRows(1, data, 1); // |1| < |3|: row 2 comes up
    EXPECT_EQ(data.Get(1, 1), 30);
    PivotRows(2, data, 1); // the last row stays
    EXPECT_EQ(data.Get(1, 2), 10);
}

// The expected values are exact in binary, 0.0625 included, so plain equality is enough.
TEST(DataMatrix, PowerMultipliesKFactors) {
    EXPECT_EQ(Power(3, 1), 3);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(0.5, 4), 0.0625);
}
