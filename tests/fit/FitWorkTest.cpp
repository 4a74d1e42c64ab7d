#include "fit/FitWork.h"

#include <gtest/gtest.h>

namespace {

TEST(FitWork, TheGridsTextsWrittenAndReadBack) {
    GridModel grid;
    grid.SetText(1, 1, "1,5");
    grid.SetText(1, 3, "-2");
    grid.SetText(3, 2, "1e-300");
    const FitWork work{GridTexts(grid), "3", TableMethod::PolynomialRegression};
    const std::vector<std::vector<std::string>> rows = {{"1,5", "", "-2"}, {}, {"", "1e-300"}};
    EXPECT_EQ(work.rows, rows);
    const std::optional<FitWork> back = ReadFitWork(WriteFitWork(work));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, work);

    // An empty table and a full 99 x 99 one.
    EXPECT_EQ(ReadFitWork(WriteFitWork(FitWork{})), FitWork{});
    FitWork full;
    full.rows.assign(99, std::vector<std::string>(99, "-1.234567890123456789"));
    EXPECT_EQ(ReadFitWork(WriteFitWork(full)), full);
}

TEST(FitWork, ANumberBeingTypedIsKeptInItsCell) {
    GridModel grid;
    grid.SetText(1, 1, "7");
    grid.SetText(1, 2, "old");
    grid.SetText(1, 3, "3");
    grid.MoveTo(1, 2);
    EXPECT_EQ(GridTextsWhileTyping(grid, "8.25"),
              (std::vector<std::vector<std::string>>{{"7", "8.25", "3"}}));
    // Typed into an empty cell below the table, or emptied at the table's end.
    grid.MoveTo(3, 2);
    EXPECT_EQ(GridTextsWhileTyping(grid, "-1"),
              (std::vector<std::vector<std::string>>{{"7", "old", "3"}, {}, {"", "-1"}}));
    grid.MoveTo(1, 3);
    EXPECT_EQ(GridTextsWhileTyping(grid, ""),
              (std::vector<std::vector<std::string>>{{"7", "old"}}));
}

TEST(FitWork, WhatTheWindowHoldsAlwaysReadsBack) {
    // Texts no paste or data file leaves in a cell, but typing can: written so that the file
    // reads back and the table is never set aside for them.
    FitWork odd;
    odd.rows = {{"1\t2", std::string("3\n\x01", 3), std::string(300, '1')},
                {std::string(254, '1') + "ñ"}};
    odd.degreeText = std::string(40, '2');
    const std::optional<FitWork> back = ReadFitWork(WriteFitWork(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows[0], (std::vector<std::string>{"1 2", "3  ", std::string(255, '1')}));
    EXPECT_EQ(back->rows[1], std::vector<std::string>{std::string(254, '1')});
    EXPECT_EQ(back->degreeText, odd.degreeText);
}

TEST(FitWork, RefusesWorkThatMakesNoSense) {
    FitWork tall;
    tall.rows.assign(100, {"1"});
    FitWork wide;
    wide.rows.assign(1, std::vector<std::string>(100, "1"));
    const std::string good = WriteFitWork(FitWork{});
    const std::string cases[] = {
        WriteFitWork(tall),
        WriteFitWork(wide),
        "quentar ajuste 1\ngrado=1\nmetodo=1\nfila=" + std::string(256, '1') + "\n",
        "quentar ajuste 1\ngrado=1\nmetodo=1\nfila=1\\n2\n", // a line end in a cell
        good.substr(0, good.find("metodo")),
        "quentar ajuste 1\ngrado=1\nmetodo=8\n",
        "quentar ajuste 1\ngrado=1\nmetodo=2\notra=1\n",
        "quentar solver 1\ngrado=1\nmetodo=2\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(ReadFitWork(text));
    }
}

} // namespace
