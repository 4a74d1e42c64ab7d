// Tables as CSV, LaTeX and Markdown, and numbers that read back whole.
#include "print/TableText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

TEST(TableText, CsvQuotesOnlyWhatNeedsItAndEndsRecordsWithCrLf) {
    const TextTable table{{"i", "error (%)"},
                          {{"1", "a,b"}, {"2", "say \"hi\""}, {"3", "two\nlines"}, {"4"}}};
    EXPECT_EQ(TableCsv(table), "i,error (%)\r\n"
                               "1,\"a,b\"\r\n"
                               "2,\"say \"\"hi\"\"\"\r\n"
                               "3,\"two\nlines\"\r\n"
                               "4,\r\n");
    EXPECT_EQ(TableCsv(TextTable{{}, {{"1", "-2.5"}}}), "1,-2.5\r\n");
}

TEST(TableText, LatexHasBooktabsRulesEscapesTextAndSetsNumbersInMath) {
    const TextTable table{{"i", "error (%)"}, {{"1", "-1.5"}, {"2", "a_b & #{~}^\\"}}};
    EXPECT_EQ(TableLatex(table),
              "\\begin{tabular}{rr}\n"
              "  \\toprule\n"
              "  i & error (\\%) \\\\\n"
              "  \\midrule\n"
              "  $1$ & $-1.5$ \\\\\n"
              "  $2$ & a\\_b \\& \\#\\{\\textasciitilde{}\\}\\textasciicircum{}\\textbackslash{} "
              "\\\\\n"
              "  \\bottomrule\n"
              "\\end{tabular}\n");
    // A matrix has no header: no \midrule either.
    EXPECT_EQ(TableLatex(TextTable{{}, {{".5", "1e-07", "INF!"}}}),
              "\\begin{tabular}{rrr}\n  \\toprule\n  $.5$ & $1e-07$ & INF! \\\\\n"
              "  \\bottomrule\n\\end{tabular}\n");
}

TEST(TableText, MarkdownPipeTableEscapesPipes) {
    const TextTable table{{"x", "y"}, {{"1", "a|b"}, {"2"}}};
    EXPECT_EQ(TableMarkdown(table), "| x | y |\n"
                                    "| ---: | ---: |\n"
                                    "| 1 | a\\|b |\n"
                                    "| 2 |  |\n");
}

TEST(TableText, RoundTripNumbersReadBackAsTheSameDouble) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.3333333333333333"},
        {1e-7, "1e-07"},
        {-123456789012.0, "-123456789012"},
        {1.4142135623730951, "1.4142135623730951"},
    };
    for (const auto& c : cases) {
        const std::string text = RoundTripNumber(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value) << text;
    }
    EXPECT_EQ(RoundTripNumber(std::numeric_limits<double>::infinity()), "inf");
}
