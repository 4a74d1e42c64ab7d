// The PDF worksheet read back as a reader finds it (pdftotext): every text is in it, a table too
// wide for the page shrinks rather than losing columns, a long table goes on over pages, and a
// place that cannot be written gets nothing.
#include "print/WorksheetPdf.h"

#include "expr/Program.h"
#include "tests/platform/PdfText.h"
#include "tests/print/TypedTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test its own temporary folder and a small plot of x^2-2. The order of the members
// matters: they are initialised as declared, fProgram is built from f, and plot keeps the address
// of fProgram, so f and fProgram have to come before plot.
class WorksheetPdfTest : public ::testing::Test {
  protected:
    // Writes the sheet under a fixed name and returns its path. A failed save is reported with its
    // reason but does not stop the test, so the path comes back either way.
    QString Save(const HandoutSheet& sheet) {
        const QString path = QDir(dir.path()).filePath("hoja.pdf");
        const SaveOutcome outcome = SaveWorksheetPdf(path.toStdString(), sheet, plot);
        EXPECT_TRUE(outcome.saved) << outcome.reason;
        return path;
    }

    QTemporaryDir dir;
    ExprTree f = TypedTree("x^2-2");
    Program fProgram{*f};
    HandoutPlot plot{{-3, 3}, std::nullopt, {{&fProgram, kHandoutRed, "f(x)"}}, {}, "datos", {}, 0};
};

TEST_F(WorksheetPdfTest, AWideTableShrinksToThePageAndKeepsEveryCell) {
    HandoutSheet sheet;
    sheet.title = "Tabla ancha";
    for (int c = 0; c < 12; ++c)
        sheet.table.header.push_back("col" + std::to_string(c));
    // The row has to exist before the loop below indexes rows[0].
    sheet.table.rows.push_back({});
    // Each cell is 15 characters long and ends in its own exponent, from e-10 to e-21, so a lost
    // or cut column shows up as one particular missing text.
    for (int c = 0; c < 12; ++c)
        sheet.table.rows[0].push_back("-1.23456789e-" + std::to_string(10 + c));
    const QString text = PdfText(Save(sheet));
    for (int c = 0; c < 12; ++c) {
        EXPECT_TRUE(text.contains(QString::fromStdString(sheet.table.header[c])));
        EXPECT_TRUE(text.contains(QString::fromStdString(sheet.table.rows[0][c])))
            << sheet.table.rows[0][c] << "\n"
            << text.toStdString();
    }
}

TEST_F(WorksheetPdfTest, ALongTableGoesOnOverPagesWithItsHeaderAndEndsWithTheVerdict) {
    HandoutSheet sheet;
    sheet.title = "Raíz de f(x) = 0";
    sheet.formulas = {{"f(x)", "x^2-2", ""}};
    sheet.settings = {{"Método", "bisección"}, {"a", "1"}, {"b", "2"}};
    sheet.table.header = {"i", "xi"};
    for (int r = 1; r <= 200; ++r)
        sheet.table.rows.push_back({std::to_string(r), std::to_string(r) + ".5"});
    sheet.closing = {"Raíz: 1.414213562"};
    const QString text = PdfText(Save(sheet));
    // The expected text joins title, formula and settings with single spaces, so this checks their
    // reading order as well as their presence.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Raíz de f(x) = 0 f(x) = x^2-2 Método: bisección "
                                                  "a: 1 b: 2")))
        << text.left(200).toStdString();
    // The spaces at both ends keep a row from being found inside another: " 1 1.5 " does not occur
    // in " 11 11.5 ". Both %1 marks take the same number.
    for (int r = 1; r <= 200; ++r)
        EXPECT_TRUE(text.contains(QStringLiteral(" %1 %1.5 ").arg(r))) << r;
    // The heading with "(continuación)" is followed directly by the column names. Two of them mean
    // the table reached at least a third page and repeated its header each time.
    EXPECT_GE(text.count(QString::fromUtf8("Raíz de f(x) = 0 (continuación) i xi")), 2);
    // The verdict follows the last row directly, with no page heading between them.
    EXPECT_TRUE(text.contains(QString::fromUtf8("200 200.5 Raíz: 1.414213562")))
        << text.right(200).toStdString();
}

TEST_F(WorksheetPdfTest, APlaceThatCannotBeWrittenGetsNothing) {
    HandoutSheet sheet;
    sheet.title = "Hoja";
    // A folder already holds the target name, so no file can be written there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("carpeta"));
    const SaveOutcome outcome =
        SaveWorksheetPdf(QDir(dir.path()).filePath("carpeta").toStdString(), sheet, plot);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.reason, "es una carpeta, no un archivo");
    // The listing covers files and folders alike, so a partly written or temporary file left
    // beside the folder would fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"carpeta"});
}

} // namespace
