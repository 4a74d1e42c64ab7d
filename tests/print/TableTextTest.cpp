// Tables as CSV, LaTeX and Markdown, and numbers that read back whole.
#include "print/TableText.h"

#include "print/LatexPreamble.h"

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

// A longtable breaks across pages with its header and rules on each, where a tabular would run
// off the page and lose its rows.
TEST(TableText, LatexIsALongtableWithBooktabsRulesEscapesTextAndSetsNumbersInMath) {
    const TextTable table{{"i", "error (%)"}, {{"1", "-1.5"}, {"2", "a_b & #{~}^\\"}}};
    EXPECT_EQ(TableLatex(table),
              "\\begin{longtable}{rr}\n"
              "  \\toprule\n"
              "  i & error (\\%) \\\\\n"
              "  \\midrule\n"
              "  \\endhead\n"
              "  \\bottomrule\n"
              "  \\endfoot\n"
              "  $1$ & $-1.5$ \\\\\n"
              "  $2$ & a\\_b \\& \\#\\{\\textasciitilde{}\\}\\textasciicircum{}\\textbackslash{} "
              "\\\\\n"
              "\\end{longtable}\n");
    // A matrix has no header: no \midrule either, the top rule its page head.
    EXPECT_EQ(TableLatex(TextTable{{}, {{".5", "1e-07", "INF!"}}}),
              "\\begin{longtable}{rrr}\n  \\toprule\n  \\endhead\n  \\bottomrule\n  \\endfoot\n"
              "  $.5$ & $1e-07$ & INF! \\\\\n\\end{longtable}\n");
}

TEST(TableText, LatexPackagesCommentNamesWhatTheHandoutNeeds) {
    EXPECT_EQ(LatexPackagesComment(true, false),
              "% Necesita en el preámbulo: \\usepackage{booktabs,longtable}\n");
    EXPECT_EQ(LatexPackagesComment(false, true),
              "% Necesita en el preámbulo: \\usepackage{amsmath}\n");
    EXPECT_EQ(LatexPackagesComment(true, true),
              "% Necesita en el preámbulo: \\usepackage{amsmath,booktabs,longtable}\n");
    EXPECT_EQ(LatexPackagesComment(false, false), "");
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
