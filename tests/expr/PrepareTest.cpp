/*
 * Checks the text pass that runs before parsing. PrepareExpression rewrites a typed formula in
 * place and returns 0, or returns a nonzero code and leaves the text as it was. A number whose
 * value is not a single digit moves into the global ConstantTable and leaves a capital letter
 * behind, so the tests that read the table do so right after the call that filled it. ReplaceName
 * is tested by itself at the end.
 */
#include "expr/Prepare.h"
#include "expr/ConstantTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct PreparedCase {
    const char* typed;
    const char* prepared;
};

TEST(PrepareExpression, RewritesAcceptedTexts) {
    // A subtraction becomes the sum of a negated term, so x-2-3 turns into x+g(2)+g(3) and is
    // worth x-5 however the sums are grouped. Exponents and function arguments run on through
    // products and quotients to the next plus or minus: x^2*3 is x^(2*3). A literal worth a single
    // digit, such as 05 or 2.0, is written as that digit.
    const PreparedCase cases[] = {
        {"x^2-4", "x^(2)+g(4)"},
        {"3x^2-2x+1", "3*x^(2)+g(2*x)+1"},
        {"-x^2+4", "gx^(2)+4"},
        {"4-x^2", "4+g(x^(2))"},
        {"(x-1)(x+2)", "(x+g(1))*(x+2)"},
        {"sen x", "s(x)"},
        {"sin x", "s(x)"},
        {"sen(x)^2", "s((x)^(2))"},
        {"sen x*cos x", "s(x*c(x))"},
        {"x^2*3", "x^(2*3)"},
        {"e^(2x)", "e^((2*x))"},
        {"ln(x)/x", "n((x)/x)"},
        {"log x", "l(x)"},
        {"tan x + tg x", "t(x)+t(x)"},
        {"x^(-1)", "x^((g1))"},
        {"x-2-3", "x+g(2)+g(3)"},
        {"05", "5"},
        {"2.0", "2"},
        {"sen(x)+sen(x)", "s((x))+s((x))"},
        {"--x", "ggx"},
        {"x*-2", "x*g2"},
        {"2pi", "2*p"},
        {"ex", "e*x"},
        {"x sen x", "x*s(x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        ASSERT_EQ(PrepareExpression(text), 0);
        EXPECT_EQ(text, c.prepared);
    }
}

// A minus right after a function name or "^" belongs to the argument.
TEST(PrepareExpression, LeadingMinusJoinsTheArgument) {
    const PreparedCase cases[] = {
        {"x^-1", "x^(g1)"},    {"sen -x", "s(gx)"},      {"e^-x", "e^(gx)"},
        {"x^-2x", "x^(g2*x)"}, {"x^--x+1", "x^(ggx)+1"}, {"2^-x*3-1", "2^(gx*3)+g(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        ASSERT_EQ(PrepareExpression(text), 0);
        EXPECT_EQ(text, c.prepared);
    }
}

TEST(PrepareExpression, RefusesFaultyTexts) {
    // Code 1 stands for unbalanced parentheses, 2 for a malformed number, 6 for a blank text or
    // one ending in + or *, and 4 for many misplaced operators; other faults give 3. Where two
    // codes could fit, the choice is fixed here: x+) gives 1, while (x+) gives 4.
    const struct {
        const char* typed;
        int result;
    } cases[] = {
        {"", 6},       {"   ", 6},       {"x+", 6},    {"x*", 6},    {"*x", 4},    {"x*/2", 4},
        {"(*x)", 4},   {"x+)", 1},       {"(x+)", 4},  {"()", 3},    {"( )", 3},   {"sen()", 3},
        {"(x", 1},     {"x)", 1},        {")x(", 1},   {".", 2},     {"1..2", 2},  {"1.2.3", 2},
        {"x+.", 2},    {"sen", 3},       {"x^", 3},    {"x-", 3},    {"(x-)", 3},  {"x-*2", 3},
        {"x--2", 3},   {"x-^2", 3},      {"y", 3},     {"X", 3},     {"A", 3},     {"exp(x)", 3},
        {"s en x", 3}, {"(sen)", 3},     {"x^+1", 4},  {"sen+x", 4}, {"^2", 4},    {"x*^2", 4},
        {"(^2)", 4},   {"-^2", 4},       {"sen^2", 4}, {"x^-", 3},   {"x^-+1", 3}, {"x,5", 3},
        {"x\n", 3},    {"x\xc3\xa9", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        EXPECT_EQ(PrepareExpression(text), c.result);
    }
}

TEST(PrepareExpression, EmbeddedNulIsRefused) {
    // The explicit length keeps the characters after the nul, and the split literal keeps the 1
    // out of the octal escape. Cut at the nul, the text would be x+ and give 6.
    std::string text("x+\0"
                     "1",
                     4);
    EXPECT_EQ(PrepareExpression(text), 3);
}

// Accepted texts never leave an operand empty, so no tree holds the empty leaf.
TEST(PrepareExpression, PreparedTextHasNoEmptyParentheses) {
    for (const char* typed : {"x^-1", "sen -x", "e^-(x)", "(x)^-x", "x^(--1)"}) {
        SCOPED_TRACE(typed);
        std::string text = typed;
        ASSERT_EQ(PrepareExpression(text), 0);
        EXPECT_EQ(text.find("()"), std::string::npos) << text;
    }
}

TEST(PrepareExpression, LiteralsFillTheConstantTable) {
    std::string text = "1.5x+x^0.5-10+2.50";
    ASSERT_EQ(PrepareExpression(text), 0);
    // Entries are lettered in order of appearance. The minus before 10 stays outside the literal
    // as g, so C holds 10, not -10.
    EXPECT_EQ(text, "A*x+x^(B)+g(C)+D");
    ASSERT_EQ(ConstantTable.count, 4);
    EXPECT_EQ(ConstantTable.values[0], 1.5);
    EXPECT_EQ(ConstantTable.texts[0], "1.5");
    EXPECT_EQ(ConstantTable.values[1], 0.5);
    EXPECT_EQ(ConstantTable.values[2], 10);
    EXPECT_EQ(ConstantTable.texts[2], "10");
    EXPECT_EQ(ConstantTable.values[3], 2.5);
    EXPECT_EQ(ConstantTable.texts[3], "2.50"); // kept as written
}

TEST(PrepareExpression, LiteralEdgeValues) {
    // Only .5 and the 400 nines take entries. The nines exceed the largest double, about 1.8e308,
    // and are accepted as infinity.
    std::string text = ".5+5.+0.000+" + std::string(400, '9');
    ASSERT_EQ(PrepareExpression(text), 0);
    EXPECT_EQ(text, "A+5+0+B");
    EXPECT_EQ(ConstantTable.values[0], 0.5);
    EXPECT_EQ(ConstantTable.values[1], std::numeric_limits<double>::infinity());
    EXPECT_EQ(ConstantTable.texts[1].size(), 400u); // long literals keep their whole text
}

// Literals(3) gives 10+11+12. Starting at 10 makes each number need an entry of its own.
std::string Literals(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "+" : "") + std::to_string(10 + i);
    return text;
}

TEST(PrepareExpression, TwentySixEntriesAtMost) {
    std::string text = Literals(26);
    EXPECT_EQ(PrepareExpression(text), 0);
    EXPECT_EQ(ConstantTable.count, 26);
    text = Literals(27);
    EXPECT_EQ(PrepareExpression(text), 3);
}

TEST(PrepareExpression, RefusedTextKeepsTableAndText) {
    std::string accepted = "2.5x";
    ASSERT_EQ(PrepareExpression(accepted), 0);
    // Each text has a literal ahead of its fault, so storing literals before the checks finish
    // would overwrite the 2.5 entry.
    for (const char* typed : {"7.25+x+", "3.5+y", "1.5+(x"}) {
        SCOPED_TRACE(typed);
        std::string text = typed;
        EXPECT_NE(PrepareExpression(text), 0);
        EXPECT_EQ(text, typed);
        ASSERT_EQ(ConstantTable.count, 1);
        EXPECT_EQ(ConstantTable.values[0], 2.5);
    }
}

TEST(PrepareExpression, LongTextsAreHandled) {
    // A polynomial of the length the fitting methods write.
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += (i == 0  ? ""
                 : i % 2 ? "-"
                         : "+") +
                std::to_string(i % 10) + "x^" + std::to_string(i % 10);
    ASSERT_EQ(PrepareExpression(text), 0);
    EXPECT_EQ(text.find('-'), std::string::npos);

    std::string nested;
    for (int i = 0; i < 3000; ++i)
        nested += "sen(";
    nested += "x" + std::string(3000, ')');
    EXPECT_EQ(PrepareExpression(nested), 0);
}

TEST(ReplaceName, ReplacesEveryOccurrence) {
    std::string text = "sen(x)+sensen";
    ReplaceName(text, "sen", 's');
    EXPECT_EQ(text, "s(x)+ss");
    // An empty name must change nothing: std::string::find matches it at every position, so a
    // plain search loop would not end.
    ReplaceName(text, "", 'q');
    EXPECT_EQ(text, "s(x)+ss");
}

} // namespace
