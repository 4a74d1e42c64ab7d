/*
 * Checks that simplification ends in the expected tree and keeps the function's value. Typed text
 * goes through ParseTyped, the tree is rewritten in place, and the outcome is compared as
 * NumberedTree's prefix text or by evaluating it against the value before. Numbers other than
 * single digits live in the global ConstantTable, which a newly prepared text refills, so a test
 * finishes with one tree's entries before it parses the next text.
 */
#include "expr/Simplifier.h"
#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "tests/expr/TestTrees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Simplified(const std::string& typed) {
    ExprTree tree = ParseTyped(typed);
    if (!tree)
        return "refused";
    SimplifyToEnd(*tree);
    return NumberedTree(*tree);
}

struct Case {
    const char* typed;
    const char* simplified;
};

TEST(Simplifier, ReducesTypedFunctions) {
    // A typed exponent takes in the product after it, so x^2*x is x^(2x), while (x^2)*x merges to
    // x^3. Bracketed text tells new entries from typed ones: 2^(-1) folds to a new [.5], but 2^0.5
    // is left unfolded and keeps its [0.5]. 0/0 gives 0 where x/0 gives the undefined leaf f, and
    // x-x is not cancelled.
    const Case cases[] = {
        {"2*3*x", "*(6,x)"},
        {"x*x", "^(x,2)"},
        {"x^2*x", "^(x,*(2,x))"}, // the exponent is 2x: nothing to merge
        {"(x^2)*x", "^(x,3)"},
        {"x*x^2", "^(x,3)"},
        {"x^2*x^3", "^(x,*(2,^(x,3)))"},
        {"(x^2)*(x^3)", "^(x,5)"},
        {"(x^3)/x", "^(x,2)"},
        {"x/x^3", "/(1,^(x,2))"},
        {"(x^5)/(x^2)", "^(x,3)"},
        {"x/x", "1"},
        {"x^0", "1"},
        {"x^1", "x"},
        {"5^2", "[25]"},
        {"2^(-1)", "[.5]"},
        {"x-x", "+(x,g(x))"},
        {"x/0", "f"},
        {"0/0", "0"},
        {"2.5x^2", "*([2.5],^(x,2))"},
        {"--x", "x"},
        {"(-2)*(-3)", "6"},
        {"-1*x", "g(x)"},
        {"x*(-1)", "g(x)"},
        {"(-x)/(-2)", "/(x,2)"},
        {"(-x)/2", "g(/(x,2))"},
        {"x/(-2)", "g(/(x,2))"},
        {"x+x", "*(2,x)"},
        {"3+3", "6"},
        {"1.5+1.5", "3"},
        {"x+0", "x"},
        {"0+x", "x"},
        {"x*0+sen x", "s(x)"},
        {"1*x*1", "x"},
        {"(x/0)*2+1", "f"},
        {"(x/2)/3", "/(x,6)"},
        {"x/(2/3)", "/(x,[.6667])"},
        {"(x/2)*(x/3)", "/(^(x,2),6)"},
        {"2*(3/x)", "/(6,x)"},
        {"2*(x/4)", "*([.5],x)"},
        {"(x/4)*2", "*(x,[.5])"},
        {"x^(-2)", "/(1,^(x,2))"},
        {"(x^2)^3", "^(x,6)"},
        {"2^10", "[1024]"},
        {"2^0.5", "^(2,[0.5])"},
        {"0^0", "1"},
        {"sen 0+ln 1+e^0", "+(s(0),+(n(1),e(0)))"}, // functions have no rules
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Simplified(c.typed), c.simplified);
    }
}

// Every pairing of the ways an operand carries its number (n, n*t, t*n, n/t, t/n) under a
// product and a quotient: the folded tree keeps the value.
TEST(Simplifier, NumericFoldsKeepTheValue) {
    // The terms x+1 and x+2 differ, so they do not merge as equal bases. Both are positive at the
    // three sample points, so no quotient divides by zero and the relative tolerance stays above
    // zero.
    const char* left[] = {"3", "(3*(x+1))", "((x+1)*3)", "(3/(x+1))", "((x+1)/3)"};
    const char* right[] = {"4", "(4*(x+2))", "((x+2)*4)", "(4/(x+2))", "((x+2)/4)"};
    for (const char* op : {"*", "/"}) {
        for (const char* l : left) {
            for (const char* r : right) {
                const std::string typed = std::string(l) + op + r;
                SCOPED_TRACE(typed);
                ExprTree raw = ParseTyped(typed);
                ASSERT_TRUE(raw);
                ExprTree folded = CopyTree(*raw);
                ASSERT_TRUE(SimplifyToEnd(*folded));
                for (double x : {0.5, 2.0, 7.0}) {
                    const double expected = EvaluateAt(*raw, x);
                    EXPECT_NEAR(EvaluateAt(*folded, x), expected, 1e-12 * std::fabs(expected))
                        << NumberedTree(*folded);
                }
            }
        }
    }
}

// SimplifyStep returns 0 once nothing is left to rewrite, which is the condition SimplifyToEnd
// loops on.
TEST(Simplifier, StepReportsRewriteAndFoldAtOneNode) {
    ExprTree sum = ParseTyped("3+3");
    ASSERT_TRUE(sum);
    EXPECT_EQ(SimplifyStep(*sum), 2); // 3+3 -> 2*3 -> 6 in one call
    EXPECT_EQ(NumberedTree(*sum), "6");
    EXPECT_EQ(SimplifyStep(*sum), 0);

    ExprTree product = ParseTyped("x*1*1");
    ASSERT_TRUE(product);
    EXPECT_EQ(SimplifyStep(*product), 1); // one rewrite per call, innermost first
    EXPECT_EQ(NumberedTree(*product), "*(x,1)");
}

TEST(Simplifier, MakeNumberNodeUsesDigitsThenTableEntries) {
    ParseTyped("x"); // empties the table
    const int before = ConstantTable.count;
    EXPECT_EQ(NumberedTree(*MakeNumberNode(7)), "7");
    EXPECT_EQ(NumberedTree(*MakeNumberNode(-7)), "g(7)");
    EXPECT_EQ(NumberedTree(*MakeNumberNode(0)), "0");
    EXPECT_EQ(ConstantTable.count, before);

    EXPECT_EQ(NumberedTree(*MakeNumberNode(10)), "[10]");
    EXPECT_EQ(NumberedTree(*MakeNumberNode(2.5)), "[2.5]");
    // The entry itself holds the negative value, unlike -7 above, which is g over a digit.
    EXPECT_EQ(NumberedTree(*MakeNumberNode(-0.5)), "[-.5]");
    ExprTree third = MakeNumberNode(1.0 / 3);
    // The entry's text is rounded to four decimals, while its value keeps the full double.
    EXPECT_EQ(NumberedTree(*third), "[.3333]");
    EXPECT_EQ(ConstantTable.values[ConstantTableData::IndexOf(third->code)], 1.0 / 3);
    EXPECT_EQ(ConstantTable.count, before + 4);
}

// A text whose 26 literals fill the table.
std::string FullTableSum() {
    // The numbers 10 to 35 take one entry each. The text ends in a plus, so the caller must append
    // another term.
    std::string text;
    for (int v = 10; v < 36; ++v) {
        text += std::to_string(v);
        text += '+';
    }
    return text;
}

TEST(Simplifier, FullTableLeavesFoldsUnmadeAndStaysValid) {
    // The numbers 10 to 35 add up to 585, so the tree is worth 588 before and after. The sums nest
    // to the right, which is why the unmade fold shows up as 35 beside the folded 3.
    ExprTree tree = ParseTyped(FullTableSum() + "1+2"); // 1+2 folds to 3, 35+3 needs an entry
    ASSERT_TRUE(tree);
    ASSERT_TRUE(ConstantTable.Full());
    const double before = EvaluateAt(*tree, 0);
    ASSERT_TRUE(SimplifyToEnd(*tree));
    EXPECT_NE(NumberedTree(*tree).find("+([35],3)"), std::string::npos);
    EXPECT_EQ(EvaluateAt(*tree, 0), before);
    EXPECT_EQ(EvalStatus, EvalResult::Ok);
    // A number that needs an entry gives null when the table is full, so a caller must check the
    // result before using it.
    EXPECT_EQ(MakeNumberNode(100), nullptr);
    EXPECT_EQ(NumberedTree(*MakeNumberNode(-9)), "g(9)"); // digits need no entry

    // Rules that need no entry still apply.
    ExprTree rules = ParseTyped(FullTableSum() + "x*1+0*x");
    ASSERT_TRUE(rules);
    ASSERT_TRUE(SimplifyToEnd(*rules));
    EXPECT_EQ(NumberedTree(*rules).find('*'), std::string::npos);
}

// A product over a quotient by zero is undefined; moving the zero divisor into a constant
// would make it an infinite factor instead.
TEST(Simplifier, ZeroDivisorIsNeverFoldedIntoAConstant) {
    // In (2x)/(0*x) the divisor is zero only once 0*x is folded. Rewriting 3/(x/0) as (3*0)/x
    // would give 0 instead of f.
    for (const char* typed : {"2x/0", "2*x/0*3", "(2x)/(0*x)", "3/(x/0)"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(Simplified(typed), "f");
    }
}

// (a^b)^c = a^(bc) is kept to whole c or a base that is never negative.
TEST(Simplifier, PowerOfPowerKeepsItsValueForNegativeBases) {
    EXPECT_EQ(Simplified("(x^2)^3"), "^(x,6)");
    EXPECT_EQ(Simplified("(2^x)^x"), "^(2,^(x,2))");

    // At -3 the square is 9 and its root 3. Merging the exponents to 2*0.5 = 1 would leave x,
    // which gives -3.
    ExprTree root = ParseTyped("(x^2)^0.5");
    ASSERT_TRUE(root);
    ASSERT_TRUE(SimplifyToEnd(*root));
    EXPECT_DOUBLE_EQ(EvaluateAt(*root, -3), 3);
    EXPECT_EQ(EvalStatus, EvalResult::Ok);
}

// Long texts make trees far deeper than the call stack could follow.
TEST(Simplifier, DeepTreesNeedNoDeepStack) {
    ExprTree chain = MakeLeaf('x');
    for (int i = 0; i < 400000; ++i)
        chain = MakeNode('g', std::move(chain));
    // The derivative is taken first because SimplifyFully rewrites the chain in place. The 400000
    // negations are an even number, so they cancel to x and to 1. NumberedTree recurses, so it is
    // called only on the reduced trees.
    ExprTree derivative = Differentiate(*chain);
    SimplifyFully(*chain);
    EXPECT_EQ(NumberedTree(*chain), "x");
    SimplifyFully(*derivative);
    EXPECT_EQ(NumberedTree(*derivative), "1");
}

TEST(Simplifier, WithinEnoughStepsTheSameTreeElseFalse) {
    ExprTree f = ParseTyped("(x^2-4)/(x+3)*log(x+10)-x^0.5+2^x-pi*x+3*4");
    ASSERT_TRUE(f);
    ExprTree full = CopyTree(*f);
    SimplifyFully(*full);
    ExprTree roomy = CopyTree(*f);
    EXPECT_TRUE(SimplifyWithin(*roomy, 1'000'000));
    // NumberedTree shows an entry's text and not its code, so equal numbers held in different
    // entries still match.
    EXPECT_EQ(NumberedTree(*roomy), NumberedTree(*full));
    ExprTree cramped = CopyTree(*f);
    EXPECT_FALSE(SimplifyWithin(*cramped, 5));
}

} // namespace
