// A worksheet as a whole LaTeX document: what pdflatex needs is in it, and a long formula may
// break over lines. (tests/cli/latex_handouts.sh compiles real ones.)
#include "print/LatexDocument.h"

#include "print/FormulaLatex.h"
#include "tests/print/TypedTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// TeX never breaks a line between \left and \right, so those sizing commands are dropped while the
// bracket or bar after them stays. The last case has none and must come back unchanged, its braces
// included.
TEST(BreakableLatexTest, SizedBracketsBecomePlainSoThatTexMayBreakInsideThem) {
    const struct {
        const char* latex;
        const char* breakable;
    } cases[] = {
        {"\\cos\\left(3 \\cdot x\\right)", "\\cos(3 \\cdot x)"},
        {"\\left(x - 1\\right) \\cdot \\left(x - 2\\right)", "(x - 1) \\cdot (x - 2)"},
        {"\\left|x\\right|", "|x|"},
        {"x^{2} - 2", "x^{2} - 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakableLatex(c.latex), c.breakable) << c.latex;
}

TEST(BreakableLatexTest, ALongPolynomialKeepsEveryTermAndNoSizedBracket) {
    const ExprTree tree = TypedTree("(x-1)*(x-2)*(x-3)*(x-4)*0.25-x*(x-2)*(x-3)*(x-4)*0.5+x^2");
    const std::string latex = BreakableLatex(FormulaLatex(*tree));
    EXPECT_EQ(latex.find("\\left"), std::string::npos) << latex;
    EXPECT_EQ(latex.find("\\right"), std::string::npos) << latex;
    // A bracketed factor must survive in plain form, which an output that merely lost its brackets
    // would fail.
    EXPECT_NE(latex.find("(x - 4)"), std::string::npos) << latex;
}

TEST(LatexDocumentTest, IsAWholeDocumentWithItsPackagesSettingsTableAndVerdict) {
    HandoutSheet sheet;
    sheet.title = "Raíz de f(x) = 0";
    // Each formula gives its name, its plain text and its LaTeX; the document is expected to join
    // the first and the third.
    sheet.formulas = {{"f(x)", "x^2-2", "x^{2} - 2"}};
    sheet.settings = {{"a", "1"}, {"Tolerancia", "0.000001 %"}};
    sheet.table.header = {"i", "xi"};
    sheet.table.rows = {{"1", "1.5"}, {"2", "-1.25"}};
    sheet.closing = {"R² = .99", "Raíz: 1.414213562"};
    // The second argument is already LaTeX: it is expected unescaped, directly after the table.
    const std::string document = LatexDocument(sheet, "1: paso\n\n");
    // The parts pin the conversions too: a percent sign is escaped because a bare one starts a
    // LaTeX comment, -1.25 goes into maths mode for a true minus, and the raised 2 becomes a
    // command. Two header cells give the two columns of {rr}.
    for (const char* part :
         {"\\documentclass[a4paper]{article}\n", "\\usepackage{amsmath}\n",
          "\\usepackage{booktabs}\n", "\\usepackage{longtable}\n", "\\section*{Raíz de f(x) = 0}",
          "\\(f(x) = x^{2} - 2\\)", "a: 1\\\\\nTolerancia: 0.000001 \\%\n\n",
          "\\begin{longtable}{rr}", "$-1.25$", "\\end{longtable}\n\n1: paso\n\n",
          "\\textbf{R\\textsuperscript{2} = .99}", "\\end{document}\n"})
        EXPECT_NE(document.find(part), std::string::npos) << part << "\n" << document;
    // The verdict follows the table and the steps.
    EXPECT_LT(document.find("\\end{longtable}"), document.find("Raíz: 1.414213562"));
}

TEST(LatexDocumentTest, ARunWithoutATableStillSaysWhy) {
    HandoutSheet sheet;
    sheet.title = "Raíz de f(x) = 0";
    sheet.closing = {"La función es incorrecta!"};
    const std::string document = LatexDocument(sheet);
    // The search includes the brace of the column list, because the bare word could also match the
    // package line in the preamble.
    EXPECT_EQ(document.find("longtable}{"), std::string::npos);
    EXPECT_NE(document.find("\\textbf{La función es incorrecta!}"), std::string::npos);
}

} // namespace

namespace {

TEST(LatexEscapedTest, SignsTheTextFontLacksAreSetAsCommands) {
    // The empty braces end each command name; without them TeX would swallow the space that
    // follows it.
    EXPECT_EQ(LatexEscaped("|g'(x)| < 1 > 0"),
              "\\textbar{}g'(x)\\textbar{} \\textless{} 1 \\textgreater{} 0");
}

} // namespace
