#include "display/FormulaLayout.h"
#include "expr/ConstantTable.h"
#include "tests/display/FakeTextTarget.h"
#include "tests/display/FormulaTrees.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr FormulaColour Y = kFormulaYellow;
constexpr FormulaColour W = kFormulaWhite;

using PixelSet = std::set<std::pair<int, int>>;

void AddColumn(PixelSet& s, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        s.insert({x, y});
}
void AddRow(PixelSet& s, int y, int left, int right) {
    for (int x = left; x <= right; ++x)
        s.insert({x, y});
}

// A bracket pair as the eye sees it: two columns over the same rows, with inward serifs of the
// given length on the first and last row.
PixelSet BracketPixels(int leftColumn, int rightColumn, int top, int bottom, int serif,
                       int leftSerifStart, int rightSerifEnd) {
    PixelSet s;
    AddColumn(s, leftColumn, top, bottom);
    AddColumn(s, rightColumn, top, bottom);
    for (int y : {top, bottom}) {
        AddRow(s, y, leftSerifStart, leftSerifStart + serif - 1);
        AddRow(s, y, rightSerifEnd - serif + 1, rightSerifEnd);
    }
    return s;
}

PixelSet YellowPixels(const FakeTextTarget& target) {
    PixelSet s;
    for (const auto& [at, colour] : target.pixels) {
        EXPECT_EQ(colour, Y) << "pixel " << at.first << ", " << at.second;
        s.insert(at);
    }
    return s;
}

ExprTree XPlus1() {
    return Op('+', Leaf('x'), Leaf('1'));
}
ExprTree XMinus1() {
    return Op('-', Leaf('x'), Leaf('1'));
}
ExprTree XOver2() {
    return Op('/', Leaf('x'), Leaf('2'));
}

struct MeasureCase {
    const char* name;
    ExprTree tree;
    int h;
    TextExtent extent;
};

TEST(MeasureFormula, ExtentsWithFixedWidthFont) {
    ConstantTable = {};
    const char big = ConstantTable.Append(2.5, "2.5");

    std::vector<MeasureCase> cases;
    auto add = [&](const char* name, ExprTree tree, int h, TextExtent extent) {
        cases.push_back({name, std::move(tree), h, extent});
    };
    // A sum's own height counts 0; its sign is 2 pixels wider than the glyph.
    add("x + 1", XPlus1(), 12, {7 + 9 + 7, 12});
    add("x / 2", XOver2(), 12, {7 + 2, 12 + 12 + 3});
    // The negation's sign stands in for the plus sign.
    add("x + (-1)", Op('+', Leaf('x'), Fn('g', Leaf('1'))), 12, {7 + 0 + 9 + 7, 12});
    add("x + (-1 + x)", Op('+', Leaf('x'), Op('+', Fn('g', Leaf('1')), Leaf('x'))), 12,
        {7 + 0 + 16 + 9 + 7, 12});
    // A difference keeps its sign and brackets a sum or difference after it.
    add("x - (-1 + x)", Op('-', Leaf('x'), Op('+', Fn('g', Leaf('1')), Leaf('x'))), 12,
        {7 + 7 + 32 + 12, 16});
    add("x - (x + 1)", Op('-', Leaf('x'), XPlus1()), 12, {7 + 7 + 23 + 12, 16});
    add("x - (x - 1)", Op('-', Leaf('x'), XMinus1()), 12, {7 + 7 + 21 + 12, 16});
    add("(x + 1) - x needs no brackets", Op('-', XPlus1(), Leaf('x')), 12, {23 + 7 + 7, 12});
    add("-(x + 1)", Fn('g', XPlus1()), 12, {9 + 23 + 12, 16});
    add("(x - 1) ^ 2", Op('^', XMinus1(), Leaf('2')), 12, {21 + 12 + 7, 10 + 14 - 6});
    add("(-x) ^ 2", Op('^', Fn('g', Leaf('x')), Leaf('2')), 12, {16 + 12 + 7, 10 + 14 - 6});
    add("x ^ (x - 1)", Op('^', Leaf('x'), XMinus1()), 12, {7 + 21 + 12, 10 + 2 + 12 - 6});
    add("2 (x - 1)", Op('*', Leaf('2'), XMinus1()), 12, {7 + 3 + 21 + 12, 16});
    add("sen(x - 1)", Fn('s', XMinus1()), 12, {28 + 21 + 12, 16});
    add("sen(x + 1)", Fn('s', XPlus1()), 12, {28 + 23 + 12, 12 + 4});
    add("sen(2x)", Fn('s', Op('*', Leaf('2'), Leaf('x'))), 12, {28 + 7 + 3 + 7, 12});
    add("sen(x / 2) taller than 2h", Fn('s', XOver2()), 12, {28 + 9 + 12, 27 + 4});
    add("2 sen x", Op('*', Leaf('2'), Fn('s', Leaf('x'))), 12, {7 + 3 + 35 + 12, 16});
    add("x ^ 2", Op('^', Leaf('x'), Leaf('2')), 12, {14, 10 + 12 - 6});
    add("(x + 1) ^ 2", Op('^', XPlus1(), Leaf('2')), 12, {23 + 12 + 7, 10 + 14 - 6});
    add("x ^ (x + 1)", Op('^', Leaf('x'), XPlus1()), 12, {7 + 23 + 12, 10 + 2 + 12 - 6});
    add("e ^ x", Fn('e', Leaf('x')), 12, {7 + 7, 10 + 6});
    add("ln x", Fn('n', Leaf('x')), 12, {21 + 7, 12});
    add("IND!", Leaf('f'), 12, {28, 12});
    add("pi", Leaf('p'), 12, {7, 12});
    add("constant from the table", Leaf(big), 12, {21, 12});
    add("x + 1/(x/2): a tall fraction in a sum is bracketed",
        Op('+', Leaf('x'), Op('/', Leaf('1'), XOver2())), 12, {7 + 9 + 11 + 12, 42 + 4});
    add("(x/2) ^ x at a small height", Op('^', XOver2(), Leaf('x')), 5, {14 + 7, 3 + 15 - 2});
    // Exponents lower the height by 2 per level; below 1 it stays 1.
    add("x ^ (x ^ x) at height 2", Op('^', Leaf('x'), Op('^', Leaf('x'), Leaf('x'))), 2, {21, 3});
    add("e ^ (e ^ x) at height 1", Fn('e', Fn('e', Leaf('x'))), 1, {21, 1});

    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextTarget target;
        const TextExtent e = MeasureFormula(target, c.h, *c.tree);
        EXPECT_EQ(e.width, c.extent.width);
        EXPECT_EQ(e.height, c.extent.height);
        EXPECT_TRUE(target.texts.empty());
    }
}

struct DrawCase {
    const char* name;
    ExprTree tree;
    std::vector<DrawnText> texts;
    PixelSet pixels;
};

// Every case is drawn at height 12 with its box's left edge at 100 and bottom edge at 200.
TEST(DrawFormula, PlacesTextsBarsAndBrackets) {
    std::vector<DrawCase> cases;
    auto add = [&](const char* name, ExprTree tree, std::vector<DrawnText> texts,
                   PixelSet pixels = {}) {
        cases.push_back({name, std::move(tree), std::move(texts), std::move(pixels)});
    };

    add("x + 1", XPlus1(), {{107, 188, "+", 12, Y}, {99, 188, "x", 12, W}, {116, 188, "1", 12, W}});

    {
        PixelSet bar;
        AddRow(bar, 187, 100, 107); // one longer than the wider operand, two rows under "x"
        add("x / 2", XOver2(), {{100, 173, "x", 12, W}, {100, 188, "2", 12, W}}, bar);
    }

    add("x + (-1) shows no plus sign", Op('+', Leaf('x'), Fn('g', Leaf('1'))),
        {{99, 188, "x", 12, W}, {107, 188, "-", 12, Y}, {116, 188, "1", 12, W}});

    add("x - (-1 + x) keeps its minus and brackets the sum",
        Op('-', Leaf('x'), Op('+', Fn('g', Leaf('1')), Leaf('x'))),
        {{107, 188, "-", 12, Y},
         {99, 188, "x", 12, W},
         {136, 186, "+", 12, Y},
         {119, 186, "-", 12, Y},
         {128, 186, "1", 12, W},
         {145, 186, "x", 12, W}},
        BracketPixels(115, 157, 185, 200, 4, 116, 156));

    add("-(x + 1) brackets the sum", Fn('g', XPlus1()),
        {{100, 186, "-", 12, Y},
         {122, 186, "+", 12, Y},
         {114, 186, "x", 12, W},
         {131, 186, "1", 12, W}},
        BracketPixels(110, 143, 185, 200, 4, 111, 142));

    add("sen(x + 1) brackets its argument", Fn('s', XPlus1()),
        {{100, 186, "sen ", 12, Y},
         {141, 186, "+", 12, Y},
         {133, 186, "x", 12, W},
         {150, 186, "1", 12, W}},
        BracketPixels(129, 162, 185, 200, 4, 130, 161));

    add("sen(2x) needs no brackets", Fn('s', Op('*', Leaf('2'), Leaf('x'))),
        {{100, 188, "sen ", 12, Y},
         {128 + 7 - 3, 188, "\u00B7", 12, Y},
         {127, 188, "2", 12, W},
         {138, 188, "x", 12, W}});

    // x/2 is 27 high, more than 2h: the argument is bracketed and "sen " centred on it.
    {
        PixelSet pixels = BracketPixels(129, 148, 170, 200, 4, 130, 147);
        AddRow(pixels, 185, 134, 141);
        add("sen(x / 2)", Fn('s', XOver2()),
            {{100, 200 - 9 - 12, "sen ", 12, Y},
             {134, 198 - 27, "x", 12, W},
             {134, 198 - 12, "2", 12, W}},
            std::move(pixels));
    }

    add("2 sen x brackets the factor", Op('*', Leaf('2'), Fn('s', Leaf('x'))),
        {{104, 188, "\u00B7", 12, Y},
         {99, 188, "2", 12, W},
         {116, 186, "sen ", 12, Y},
         {144, 186, "x", 12, W}},
        BracketPixels(111, 156, 185, 200, 4, 112, 155));

    add("x ^ 2 raises a smaller exponent", Op('^', Leaf('x'), Leaf('2')),
        {{100, 188, "x", 12, W}, {107, 194 - 10, "2", 10, W}});

    add("(x + 1) ^ 2 brackets the base", Op('^', XPlus1(), Leaf('2')),
        {{114, 186, "+", 12, Y},
         {106, 186, "x", 12, W},
         {123, 186, "1", 12, W},
         {135, 192 - 10, "2", 10, W}},
        BracketPixels(104, 132, 186, 199, 4, 104, 131));

    add("x ^ (x + 1) brackets the exponent", Op('^', Leaf('x'), XPlus1()),
        {{100, 188, "x", 12, W},
         {120, 184, "+", 10, Y},
         {112, 184, "x", 10, W},
         {129, 184, "1", 10, W}},
        BracketPixels(108, 139, 183, 194, 3, 109, 138));

    add("e ^ x", Fn('e', Leaf('x')), {{100, 188, "e", 12, W}, {107, 184, "x", 10, W}});

    add("IND! in yellow", Leaf('f'), {{100, 188, "IND!", 12, Y}});
    add("pi as p in white", Leaf('p'), {{100, 188, "p", 12, W}});

    // A fraction 42 high next to x: both are centred on each other and the fraction bracketed.
    {
        PixelSet pixels = BracketPixels(117, 136, 154, 199, 4, 118, 135);
        AddRow(pixels, 170, 122, 131); // outer bar
        AddRow(pixels, 185, 122, 129); // inner bar
        add("x + 1/(x/2)", Op('+', Leaf('x'), Op('/', Leaf('1'), XOver2())),
            {{107, 170, "+", 12, Y},
             {99, 171, "x", 12, W},
             {123, 156, "1", 12, W},
             {122, 171, "x", 12, W},
             {122, 186, "2", 12, W}},
            std::move(pixels));
    }

    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextTarget target;
        DrawFormula(target, 12, 100, 200, *c.tree);
        EXPECT_EQ(target.texts, c.texts);
        EXPECT_EQ(YellowPixels(target), c.pixels);
    }
}

TEST(DrawFormula, StaysInsideItsMeasuredBox) {
    // Everything drawn lies within the measured box, apart from the one-pixel shift of a left
    // operand and the bracket rows the layout places just under a bracketed operand.
    std::vector<std::pair<const char*, ExprTree>> trees;
    trees.emplace_back("nested fraction", Op('/', XPlus1(), Op('/', Leaf('x'), XPlus1())));
    trees.emplace_back("power of a sine", Op('^', Fn('s', Leaf('x')), Leaf('2')));
    trees.emplace_back("e^(2x) sen x",
                       Op('*', Fn('e', Op('*', Leaf('2'), Leaf('x'))), Fn('s', Leaf('x'))));
    for (const auto& [name, tree] : trees) {
        SCOPED_TRACE(name);
        for (int h = 5; h <= 12; ++h) {
            SCOPED_TRACE(h);
            FakeTextTarget target;
            const TextExtent box = MeasureFormula(target, h, *tree);
            DrawFormula(target, h, 100, 200, *tree);
            for (const DrawnText& t : target.texts) {
                EXPECT_GE(t.x, 100 - 2) << t;
                EXPECT_GE(t.top, 200 - box.height) << t;
                EXPECT_LE(t.top + t.height, 200) << t;
            }
            for (const auto& [at, colour] : target.pixels) {
                EXPECT_GE(at.first, 100 - 2);
                EXPECT_LE(at.first, 100 + box.width);
                EXPECT_GE(at.second, 200 - box.height);
                EXPECT_LE(at.second, 200);
            }
        }
    }
}

} // namespace
