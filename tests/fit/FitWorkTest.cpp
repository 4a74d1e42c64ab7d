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

TEST(FitWork, RefusesWorkThatMakesNoSense) {
    FitWork tall;
    tall.rows.assign(100, {"1"});
    FitWork wide;
    wide.rows.assign(1, std::vector<std::string>(100, "1"));
    FitWork longCell;
    longCell.rows = {{std::string(256, '1')}};
    const std::string good = WriteFitWork(FitWork{});
    const std::string cases[] = {
        WriteFitWork(tall),
        WriteFitWork(wide),
        WriteFitWork(longCell),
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
