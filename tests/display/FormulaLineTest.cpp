// The linear text of typed functions and of their derivatives, as a screen reader reads them:
// it must say the same formula the window typesets and computes.
#include "display/FormulaLine.h"
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "tests/display/FormulaTrees.h"

#include <gtest/gtest.h>

namespace {

ExprTree Typed(const std::string& text) {
    std::string prepared = text;
    EXPECT_EQ(PrepareExpression(prepared), 0) << text;
    ExprTree tree = ParseExpression(prepared);
    SimplifyFully(*tree);
    return tree;
}

ExprTree DerivativeOf(const ExprNode& f) {
    ExprTree derivative = Differentiate(f);
    SimplifyFully(*derivative);
    return derivative;
}

TEST(FormulaLineTest, TypedFunctionsAndTheirDerivativesReadAsTyped) {
    struct Case {
        const char* typed;
        const char* f;
        const char* derivative;
    };
    for (const Case& c : {
             Case{"x^3-2*x", "x^3 - 2·x", "3·x^2 - 2"},
             Case{"x^2-2", "x^2 - 2", "2·x"},
             Case{"sen(x)", "sen(x)", nullptr},
             Case{"1/(x+1)", "1/(x + 1)", nullptr},
             Case{"e^x", "e^x", "e^x"},
             Case{"2*x*cos(x)", "2·x·cos(x)", nullptr},
         }) {
        SCOPED_TRACE(c.typed);
        const ExprTree f = Typed(c.typed);
        EXPECT_EQ(FormulaLine(*f), c.f);
        if (c.derivative) {
            EXPECT_EQ(FormulaLine(*DerivativeOf(*f)), c.derivative);
        }
    }
}

// In degrees the derivative the window shows and Newton-Raphson uses carries pi/180: it is read
// as a factor before the function, pi by its name.
TEST(FormulaLineTest, TheDegreeFactorReadsAsWritten) {
    const ExprTree f = Typed("cos(x)-x");
    ExprTree derivative = DifferentiateDegrees(*f);
    SimplifyFully(*derivative);
    EXPECT_EQ(FormulaLine(*derivative), "-pi/180·sen(x) - 1");
}

TEST(FormulaLineTest, BracketsKeepTheFormulaThatIsComputed) {
    struct Case {
        ExprTree tree;
        const char* text;
    };
    Case cases[] = {
        // a - (b + c), a - (-b), (a + b)·c
        {Op('-', Leaf('x'), Op('+', Leaf('1'), Leaf('2'))), "x - (1 + 2)"},
        {Op('-', Leaf('x'), Fn('g', Leaf('2'))), "x - (-2)"},
        {Op('*', Op('+', Leaf('x'), Leaf('1')), Leaf('3')), "(x + 1)·3"},
        // a/(b·c) and (a/b)... a divisor of one factor stays bare
        {Op('/', Leaf('1'), Op('*', Leaf('2'), Leaf('x'))), "1/(2·x)"},
        {Op('/', Leaf('1'), Op('^', Leaf('x'), Leaf('2'))), "1/x^2"},
        // powers: a compound base or exponent is bracketed
        {Op('^', Op('+', Leaf('x'), Leaf('1')), Leaf('2')), "(x + 1)^2"},
        {Op('^', Leaf('x'), Op('*', Leaf('2'), Leaf('x'))), "x^(2·x)"},
        {Op('^', Fn('s', Leaf('x')), Leaf('2')), "(sen(x))^2"},
        {Fn('e', Op('*', Leaf('2'), Leaf('x'))), "e^(2·x)"},
        // a sum whose right side begins with a minus reads as a difference
        {Op('+', Leaf('x'), Fn('g', Leaf('3'))), "x - 3"},
        {Fn('g', Op('+', Leaf('x'), Leaf('1'))), "-(x + 1)"},
        {Fn('c', Fn('g', Leaf('x'))), "cos(-x)"},
        {Leaf('p'), "pi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormulaLine(*c.tree), c.text) << TreeText(*c.tree);
}

} // namespace
