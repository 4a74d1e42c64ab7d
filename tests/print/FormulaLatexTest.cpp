// Every node kind as LaTeX, with the brackets the window draws and those a linear reading
// needs.
#include "print/FormulaLatex.h"

#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "tests/print/TypedTree.h"

#include <gtest/gtest.h>

TEST(FormulaLatex, TypedFunctionsAsTheWindowTypesetsThem) {
    const struct {
        const char* typed;
        const char* latex;
    } cases[] = {
        {"x^2-2", "x^{2} - 2"},
        {"sen x", "\\operatorname{sen} x"},
        {"cos(x+1)", "\\cos\\left(x + 1\\right)"},
        {"tan(2x)", "\\tan\\left(2 \\cdot x\\right)"},
        {"ln(x/2)", "\\ln\\left(\\frac{x}{2}\\right)"},
        {"log x", "\\log x"},
        {"ln(sen x)", "\\ln\\left(\\operatorname{sen} x\\right)"},
        {"1/x", "\\frac{1}{x}"},
        {"pi*x", "\\pi \\cdot x"},
        {"e^x", "e^{x}"},
        {"e", "e"},
        {"(x+1)^2", "\\left(x + 1\\right)^{2}"},
        {"x^(2x)", "x^{\\left(2 \\cdot x\\right)}"},
        {"2*sen x", "2 \\cdot \\left(\\operatorname{sen} x\\right)"},
        // The engine reads -x^2 as (-x)^2, and so must the handout.
        {"-x^2", "\\left(-x\\right)^{2}"},
        {"(sen x)^2", "\\left(\\operatorname{sen} x\\right)^{2}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormulaLatex(*TypedTree(c.typed)), c.latex) << c.typed;
}

// Only a single symbol or number follows a function bare: "\cos 3 \cdot x" would read as
// (cos 3)·x on paper.
// The degree derivatives as the window shows them: the factor inline, its function bare after
// it, the product bracketed whole before another factor.
TEST(FormulaLatex, TheDegreeFactorInline) {
    const struct {
        const char* typed;
        const char* latex;
    } cases[] = {
        {"cos x - x", "-\\pi/180 \\cdot \\operatorname{sen} x - 1"},
        {"sen x", "\\pi/180 \\cdot \\cos x"},
        {"sen(2x)", "\\left(\\pi/180 \\cdot \\cos\\left(2 \\cdot x\\right)\\right) \\cdot 2"},
    };
    for (const auto& c : cases) {
        ExprTree d = DifferentiateDegrees(*TypedTree(c.typed));
        SimplifyFully(*d);
        EXPECT_EQ(FormulaLatex(*d), c.latex) << c.typed;
    }
}

TEST(FormulaLatex, FunctionArgumentsBracketedUnlessOneSymbolOrNumber) {
    const struct {
        const char* typed;
        const char* latex;
    } cases[] = {
        {"cos(3x)", "\\cos\\left(3 \\cdot x\\right)"},
        {"ln(2x)", "\\ln\\left(2 \\cdot x\\right)"},
        {"sen(x)", "\\operatorname{sen} x"},
        {"sen x^2", "\\operatorname{sen}\\left(x^{2}\\right)"},
        {"cos(x+1)", "\\cos\\left(x + 1\\right)"},
        {"e^(2x)", "e^{2 \\cdot x}"},
        {"cos 2", "\\cos 2"},
        {"ln(pi)", "\\ln \\pi"},
        {"sen(x^2)", "\\operatorname{sen}\\left(x^{2}\\right)"},
        {"cos(x/2)", "\\cos\\left(\\frac{x}{2}\\right)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormulaLatex(*TypedTree(c.typed)), c.latex) << c.typed;
}

// Trees built node by node: the kinds typed text does not give directly.
class FormulaLatexNodes : public ::testing::Test {
  protected:
    void SetUp() override { ConstantTable = ConstantTableData(); }
    static ExprTree X() { return MakeLeaf('x'); }
    static ExprTree Constant(double value, const char* text) {
        return MakeLeaf(ConstantTable.Append(value, text));
    }
};

TEST_F(FormulaLatexNodes, SignsAndBracketsOfEachKind) {
    // A sum whose right side is a negation shows that negation's sign alone.
    EXPECT_EQ(FormulaLatex(*MakeNode('+', X(), MakeNeg(*X()))), "x - x");
    EXPECT_EQ(FormulaLatex(*MakeNode('+', X(), Constant(-2.5, "-2.5"))), "x - 2.5");
    // A difference brackets a sum and a negative right side.
    EXPECT_EQ(FormulaLatex(*MakeNode('-', X(), MakeNode('+', X(), MakeLeaf('1')))),
              "x - \\left(x + 1\\right)");
    EXPECT_EQ(FormulaLatex(*MakeNode('-', X(), MakeNeg(*X()))), "x - \\left(-x\\right)");
    // Negations: of a sum bracketed, of a negation bracketed.
    EXPECT_EQ(FormulaLatex(*MakeNeg(*MakeNode('-', X(), MakeLeaf('1')))), "-\\left(x - 1\\right)");
    EXPECT_EQ(FormulaLatex(*MakeNeg(*MakeNeg(*X()))), "-\\left(-x\\right)");
    // A product brackets a negative right factor; a power a negative or powered base.
    EXPECT_EQ(FormulaLatex(*MakeNode('*', X(), Constant(-3, "-3"))), "x \\cdot \\left(-3\\right)");
    EXPECT_EQ(FormulaLatex(*MakeNode('^', Constant(-2, "-2"), X())), "\\left(-2\\right)^{x}");
    EXPECT_EQ(FormulaLatex(*MakeNode('^', MakeNode('^', X(), MakeLeaf('2')), MakeLeaf('3'))),
              "\\left(x^{2}\\right)^{3}");
    EXPECT_EQ(FormulaLatex(*MakeNode('^', MakeExp(*X()), MakeLeaf('2'))),
              "\\left(e^{x}\\right)^{2}");
    // A function of a negative argument is bracketed.
    EXPECT_EQ(FormulaLatex(*MakeSin(*MakeNeg(*X()))), "\\operatorname{sen}\\left(-x\\right)");
    // Leaves: pi, the indeterminate value, constants by their text.
    EXPECT_EQ(FormulaLatex(*MakeLeaf('p')), "\\pi");
    EXPECT_EQ(FormulaLatex(*MakeLeaf('f')), "\\mathrm{IND!}");
    EXPECT_EQ(FormulaLatex(*Constant(0.25, ".25")), ".25");
}

TEST_F(FormulaLatexNodes, LongConstantsShortenedOnlyWhenAsked) {
    const ExprTree third = Constant(1.0 / 3, "0.3333333333333333148296162562473909929395");
    EXPECT_EQ(FormulaLatex(*third), "0.3333333333333333148296162562473909929395");
    EXPECT_EQ(FormulaLatex(*third, 10), "0.3333333333");
    // Rounded, never cut: the intercept of a line through (0, 0.16) and (1, 1.66).
    EXPECT_EQ(FormulaLatex(
                  *Constant(0.15999999999999792, "0.1599999999999979216624979017069563269615"), 10),
              "0.16");
    // A value too large or too small for positional digits as a power of ten, never shown as 0
    // or as an overflow mark.
    EXPECT_EQ(FormulaLatex(*Constant(1e-12, "0.000000000001"), 10), "1 \\cdot 10^{-12}");
    EXPECT_EQ(FormulaLatex(*Constant(2.5e11, "250000000000.0000000000000000000000000000"), 10),
              "2.5 \\cdot 10^{11}");
}
