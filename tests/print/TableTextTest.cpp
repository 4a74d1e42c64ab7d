// Tables as CSV, LaTeX and Markdown, and numbers that read back whole.
#include "print/TableText.h"

#include "print/LatexPreamble.h"

#include <gtest/gtest.h>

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

// Both conventions on one table: numbers take the convention's decimal mark, a field holding
// the separator is quoted, and a text that only looks like a number with a comma is left as is.
TEST(TableText, CsvWritesEitherConvention) {
    const TextTable table{{"x", "nota"},
                          {{"1.375", "a,b"}, {"-0.125", "a;b"}, {"2.5e+11", "1.5 m"}, {"1e-07"}}};
    const struct {
        CsvConvention convention;
        const char* csv;
    } cases[] = {
        {CsvConvention::CommaPoint,
         "x,nota\r\n1.375,\"a,b\"\r\n-0.125,a;b\r\n2.5e+11,1.5 m\r\n1e-07,\r\n"},
        {CsvConvention::SemicolonComma,
         "x;nota\r\n1,375;a,b\r\n-0,125;\"a;b\"\r\n2,5e+11;1.5 m\r\n1e-07;\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableCsv(table, c.convention), c.csv);
}

TEST(TableText, CsvCommentsAreOneFieldRecordsQuotedWhereTheyHoldTheSeparator) {
    EXPECT_EQ(CsvComments({"f(x) = x^2-2", "a = 1,5"}, CsvConvention::CommaPoint),
              "# f(x) = x^2-2\r\n\"# a = 1,5\"\r\n");
    EXPECT_EQ(CsvComments({"a = 1,5"}, CsvConvention::SemicolonComma), "# a = 1,5\r\n");
}
