/*
 * Checks which tree the parser builds from a text, using the prefix form from TreeText. Typed text
 * first passes PrepareExpression, which rewrites it into the one-letter form the parser reads;
 * other tests hand over prepared text directly. SplitPriority, which finds the operator class to
 * split at, is tested alone. Long and deeply nested texts guard against fixed limits, and broken
 * ones must still return a tree.
 */
#include "expr/Parser.h"
#include "expr/ConstantTable.h"
#include "expr/Prepare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A nonzero result from PrepareExpression means refusal, and the text is then not parsed.
std::string TreeOfTyped(const std::string& typed) {
    std::string text = typed;
    if (PrepareExpression(text) != 0)
        return "refused";
    return TreeText(*ParseExpression(text));
}

TEST(ParseExpression, GrammarOfTypedTexts) {
    // Operators of one class group to the right, and division splits before multiplication: x/2*3
    // is x/(2*3). Typed subtraction becomes a sum with a negated term, which keeps its value under
    // right grouping. A leading minus binds tighter than the power, so -x^2 is (-x)^2, and a
    // function takes in the power or quotient after it: sen(x)^2 is sen(x^2).
    const struct {
        const char* typed;
        const char* tree;
    } cases[] = {
        {"x^2-4", "+(^(x,2),g(4))"},
        {"3x^2-2x+1", "+(*(3,^(x,2)),+(g(*(2,x)),1))"},
        {"x/2*3", "/(x,*(2,3))"},
        {"1/2*x", "/(1,*(2,x))"},
        {"x*2/3", "/(*(x,2),3)"},
        {"x/2/4", "/(x,/(2,4))"},
        {"2^x^2", "^(2,^(x,2))"},
        {"-x^2+4", "+(^(g(x),2),4)"},
        {"4-x^2", "+(4,g(^(x,2)))"},
        {"-sen x", "g(s(x))"},
        {"sen(x)^2", "s(^(x,2))"},
        {"(sen x)^2", "^(s(x),2)"},
        {"e^x", "e(x)"},
        {"e^-x", "e(g(x))"},
        {"x^e", "^(x,e)"},
        {"e", "e"},
        {"(e)^x", "e(x)"},
        {"--x", "g(g(x))"},
        {"(x-1)(x+2)", "*(+(x,g(1)),+(x,2))"},
        {"x^0.5", "^(x,A)"},
        {"sen cos x", "s(c(x))"},
        {"x^-1", "^(x,g(1))"},
        {"2pi x", "*(2,*(p,x))"},
        {"ln x - log x", "+(n(x),g(l(x)))"},
        {"tan(x)/x", "t(/(x,x))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TreeOfTyped(c.typed), c.tree);
    }
}

TEST(ParseExpression, PreparedLeavesAndParentheses) {
    // Parentheses leave no node behind, and empty text gives a leaf shown as _. A minus sign that
    // did not go through preparation stays a real difference node.
    const struct {
        const char* prepared;
        const char* tree;
    } cases[] = {
        {"x", "x"},
        {"7", "7"},
        {"A", "A"},
        {"((x))", "x"},
        {"(x)*(2)", "*(x,2)"},
        {"((x+1))^((2))", "^(+(x,1),2)"},
        {"", "_"},
        {"x-1", "-(x,1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prepared);
        EXPECT_EQ(TreeText(*ParseExpression(c.prepared)), c.tree);
    }
}

TEST(ParseExpression, ManyOperandsOnOneLevel) {
    EXPECT_EQ(TreeOfTyped("1+2+3+4+5+6+7+8+9+1+2"),
              "+(1,+(2,+(3,+(4,+(5,+(6,+(7,+(8,+(9,+(1,2))))))))))");

    // Far past any fixed operand count: every term is kept.
    std::string text;
    const int terms = 5000;
    for (int i = 0; i < terms; ++i)
        text += (i ? "+" : "") + std::string(1, static_cast<char>('1' + i % 9));
    ExprTree tree = ParseExpression(text);
    // Starts at 1 for the last operand: n terms hang on n - 1 plus nodes down the right side.
    int count = 1;
    for (const ExprNode* node = tree.get(); node->code == '+'; node = node->right.get())
        ++count;
    EXPECT_EQ(count, terms);
}

TEST(ParseExpression, LongEnclosedText) {
    // A wholly parenthesised text far longer than any fixed scratch copy.
    std::string sum;
    for (int i = 0; i < 200; ++i)
        sum += (i ? "+" : "") + std::string("x");
    ExprTree tree = ParseExpression("((" + sum + "))");
    EXPECT_EQ(tree->code, '+');
    std::string shape = TreeText(*tree);
    // 200 terms need 199 plus signs; a shorter count would mean the text was cut.
    EXPECT_EQ(std::count(shape.begin(), shape.end(), '+'), 199);
    EXPECT_EQ(std::count(shape.begin(), shape.end(), 'x'), 200);
}

TEST(ParseExpression, DeepNesting) {
    const int depth = 20000;
    // 20000 enclosing pairs around one product must vanish without exhausting the stack.
    std::string enclosed = std::string(depth, '(') + "x*(2)" + std::string(depth, ')');
    EXPECT_EQ(TreeText(*ParseExpression(enclosed)), "*(x,2)");

    std::string functions;
    for (int i = 0; i < 3000; ++i)
        functions += i % 2 ? "c(" : "s(";
    functions += "x+1" + std::string(3000, ')');
    ExprTree tree = ParseExpression(functions);
    int levels = 0;
    const ExprNode* node = tree.get();
    // Walks down the single arguments, expecting s at even and c at odd levels, and stops at the
    // innermost sum.
    for (; node->code == 's' || node->code == 'c'; node = node->left.get())
        ASSERT_EQ(node->code, levels++ % 2 ? 'c' : 's');
    EXPECT_EQ(levels, 3000);
    EXPECT_EQ(TreeText(*node), "+(x,1)");
}

TEST(SplitPriority, LowestClassOutsideParentheses) {
    // The lowest class present is where the text splits: 1 for a sum, 4 division, 5 product, 6
    // power, 7 negation, 8 function, 0 for a lone operand. Parentheses around the whole text are
    // stripped in place, so ((x+1)) gives 1 and leaves x+1. Those of (x)*(y) stay, because the
    // first pair closes before the end.
    const struct {
        const char* text;
        int priority;
        const char* after;
    } cases[] = {
        {"", 0, ""},
        {"x", 0, "x"},
        {"x*2+1", 1, "x*2+1"},
        {"x/2*3", 4, "x/2*3"},
        {"2*x^(2)", 5, "2*x^(2)"},
        {"x^(2)", 6, "x^(2)"},
        {"gx^(2)", 6, "gx^(2)"},
        {"gs(x)", 7, "gs(x)"},
        {"s(x+1)", 8, "s(x+1)"},
        {"((x+1))", 1, "x+1"},
        {"(x)*(y)", 5, "(x)*(y)"},
        {"((x))", 0, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(SplitPriority(text), c.priority);
        EXPECT_EQ(text, c.after);
    }
}

// The parser trusts its input, but a broken text must still end without a crash or a hang.
TEST(ParseExpression, MalformedTextsEnd) {
    for (const char* text : {"(", ")", ")(", "x)", "(x", "g", "gx g", "s", "^", "*", "((", "x^"}) {
        SCOPED_TRACE(text);
        // Only a non-null tree is required; its shape is left open.
        EXPECT_NE(ParseExpression(text), nullptr);
    }
}

} // namespace
