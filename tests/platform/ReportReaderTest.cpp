// A screen reader's arrow steps through the report: the rows as the choice, and beyond them the
// title, the column line and the verdict, never a rule or a blank line.
#include "platform/ReportReader.h"

#include <gtest/gtest.h>

namespace {

const std::vector<QString> kReport = {
    QStringLiteral("Método de Newton-Raphson"),    // 0
    QStringLiteral("i\txi\terror (%)"),            // 1
    QStringLiteral("--------------------"),        // 2
    QStringLiteral("0\t1\t"),                      // 3: the first row
    QStringLiteral("1\t1.5\t33.33333333"),         // 4
    QStringLiteral("2\t1.416666667\t5.882352941"), // 5: the last row
    QStringLiteral(""),                            // 6
    QStringLiteral("La raíz es 1.416666667"),      // 7
    QStringLiteral("   "),                         // 8
};
constexpr int kFirstRow = 3;
constexpr int kRows = 3;

struct Case {
    int from;
    bool down;
    int line;
    bool isRow;
};

} // namespace

TEST(ReportReader, StepsOverRulesAndBlanksAndStopsAtTheEnds) {
    const Case cases[] = {
        {3, false, 1, false},  // from the first row up onto the column line, over the rule
        {1, false, 0, false},  // then the title
        {0, false, -1, false}, // nothing above the title
        {0, true, 1, false},
        {1, true, 3, true},  // back onto the first row
        {4, false, 3, true}, // between rows it is the choice that moves
        {4, true, 5, true},
        {5, true, 7, false},  // from the last row down onto the verdict, over the blank
        {7, true, -1, false}, // a line of blanks is nothing to read
        {7, false, 5, true},
    };
    for (const Case& c : cases) {
        const ReaderStep step = StepReader(kReport, kFirstRow, kRows, c.from, c.down);
        EXPECT_EQ(step.line, c.line) << "from " << c.from << (c.down ? " down" : " up");
        EXPECT_EQ(step.isRow, c.isRow) << "from " << c.from << (c.down ? " down" : " up");
    }
}

TEST(ReportReader, AReportWithoutRowsIsReadLineByLine) {
    const std::vector<QString> refusal = {QStringLiteral("Método de bisección"), QStringLiteral(""),
                                          QStringLiteral("f(a) y f(b) tienen el mismo signo")};
    EXPECT_EQ(StepReader(refusal, 0, 0, 0, true).line, 2);
    EXPECT_FALSE(StepReader(refusal, 0, 0, 0, true).isRow);
    EXPECT_EQ(StepReader(refusal, 0, 0, 2, false).line, 0);
}
