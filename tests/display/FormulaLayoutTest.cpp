/*
 * Checks the formula layout by comparing it with hand-worked boxes, text positions and bracket and
 * bar pixels. Small expression trees are built by helpers or parsed from typed text, then measured
 * or drawn on a FakeTextTarget, whose characters are 7 pixels wide and which records texts in call
 * order and pixels by position. One group of cases fixes the measured extents, the next the exact
 * drawing, and a sweep over many heights ties the two together by requiring drawings to stay
 * inside the measured box. The last test takes its trees through preparation, parsing,
 * simplification and differentiation in degrees before laying them out.
 */
#include "display/FormulaLayout.h"
#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "tests/display/FakeTextTarget.h"
#include "tests/display/FormulaTrees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr FormulaColour Y = kFormulaYellow;
constexpr FormulaColour W = kFormulaWhite;
constexpr int G = 1; // the free column between an infix node's left operand and its sign

using PixelSet = std::set<std::pair<int, int>>;

// Both ends are included, so rows 184 to 199 give 16 pixels. If bottom is less than top, nothing
// is added.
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
    // A set absorbs pixels named twice, as when a serif starts on the bracket's own column: in (x
    // + 1) ^ 2 both are at 104.
    PixelSet s;
    AddColumn(s, leftColumn, top, bottom);
    AddColumn(s, rightColumn, top, bottom);
    for (int y : {top, bottom}) {
        // Left serifs grow rightwards from their start and right ones end at rightSerifEnd. With
        // length 4, a start of 117 covers 117 to 120 and an end of 158 covers 155 to 158.
        AddRow(s, y, leftSerifStart, leftSerifStart + serif - 1);
        AddRow(s, y, rightSerifEnd - serif + 1, rightSerifEnd);
    }
    return s;
}

PixelSet YellowPixels(const FakeTextTarget& target) {
    PixelSet s;
    for (const auto& [at, colour] : target.pixels) {
        // The colour is checked here because the returned set keeps positions alone. A wrong
        // colour is reported, yet its position still takes part in the comparison.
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
    // The table is global, so entries left by earlier tests are cleared first. Append returns the
    // character that stands for the constant in a leaf; its text "2.5" is three characters, hence
    // the width of 21 below.
    ConstantTable = {};
    const char big = ConstantTable.Append(2.5, "2.5");

    std::vector<MeasureCase> cases;
    auto add = [&](const char* name, ExprTree tree, int h, TextExtent extent) {
        cases.push_back({name, std::move(tree), h, extent});
    };
    // A sum's own height counts 0; its sign is 2 pixels wider than the glyph, and a free column
    // (G) keeps it off the left operand.
    add("x + 1", XPlus1(), 12, {7 + G + 9 + 7, 12});
    // The wider operand plus 2 columns, and two lines of text plus 3 rows for the bar and its
    // gaps: 9 by 27.
    add("x / 2", XOver2(), 12, {7 + 2, 12 + 12 + 3});
    // The negation's sign stands in for the plus sign.
    add("x + (-1)", Op('+', Leaf('x'), Fn('g', Leaf('1'))), 12, {7 + G + 9 + 7, 12});
    add("x + (-1 + x)", Op('+', Leaf('x'), Op('+', Fn('g', Leaf('1')), Leaf('x'))), 12,
        {7 + G + 16 + G + 9 + 7, 12});
    // A difference keeps its sign and brackets a sum or difference after it.
    add("x - (-1 + x)", Op('-', Leaf('x'), Op('+', Fn('g', Leaf('1')), Leaf('x'))), 12,
        {7 + G + 7 + 32 + G + 12, 16});
    // A minus between operands takes 7 columns where a plus takes 9. The brackets add 12 columns
    // and 4 rows: 7 + 1 + 7 + 24 + 12 = 51 wide, 16 high.
    add("x - (x + 1)", Op('-', Leaf('x'), XPlus1()), 12, {7 + G + 7 + 23 + G + 12, 16});
    add("x - (x - 1)", Op('-', Leaf('x'), XMinus1()), 12, {7 + G + 7 + 21 + G + 12, 16});
    add("(x + 1) - x needs no brackets", Op('-', XPlus1(), Leaf('x')), 12,
        {23 + G + G + 7 + 7, 12});
    add("-(x + 1)", Fn('g', XPlus1()), 12, {9 + 23 + G + 12, 16});
    // The exponent is set at height 10 and overlaps its base by half the height, 6 rows. A
    // bracketed base gains 2 rows here, not 4, so the box is 10 + 14 - 6 = 18 high.
    add("(x - 1) ^ 2", Op('^', XMinus1(), Leaf('2')), 12, {21 + G + 12 + 7, 10 + 14 - 6});
    add("(-x) ^ 2", Op('^', Fn('g', Leaf('x')), Leaf('2')), 12, {16 + 12 + 7, 10 + 14 - 6});
    add("x ^ (x - 1)", Op('^', Leaf('x'), XMinus1()), 12, {7 + 21 + G + 12, 10 + 2 + 12 - 6});
    // The multiplication dot gets 3 columns after the free one, less than its 7 pixel glyph.
    add("2 (x - 1)", Op('*', Leaf('2'), XMinus1()), 12, {7 + G + 3 + 21 + G + 12, 16});
    add("sen(x - 1)", Fn('s', XMinus1()), 12, {28 + 21 + G + 12, 16});
    add("sen(x + 1)", Fn('s', XPlus1()), 12, {28 + 23 + G + 12, 12 + 4});
    add("sen(2x)", Fn('s', Op('*', Leaf('2'), Leaf('x'))), 12, {28 + 7 + G + 3 + 7, 12});
    // The fraction is 27 high, above twice the font height of 24, so it is bracketed although it
    // is neither a sum nor a difference.
    add("sen(x / 2) taller than 2h", Fn('s', XOver2()), 12, {28 + 9 + 12, 27 + 4});
    add("2 sen x", Op('*', Leaf('2'), Fn('s', Leaf('x'))), 12, {7 + G + 3 + 35 + 12, 16});
    add("x ^ 2", Op('^', Leaf('x'), Leaf('2')), 12, {14, 10 + 12 - 6});
    add("(x + 1) ^ 2", Op('^', XPlus1(), Leaf('2')), 12, {23 + G + 12 + 7, 10 + 14 - 6});
    add("x ^ (x + 1)", Op('^', Leaf('x'), XPlus1()), 12, {7 + 23 + G + 12, 10 + 2 + 12 - 6});
    add("e ^ x", Fn('e', Leaf('x')), 12, {7 + 7, 10 + 6});
    add("ln x", Fn('n', Leaf('x')), 12, {21 + 7, 12});
    add("IND!", Leaf('f'), 12, {28, 12});
    add("pi", Leaf('p'), 12, {7, 12});
    add("constant from the table", Leaf(big), 12, {21, 12});
    // The inner fraction is 9 by 27, which makes the outer one 11 wide and 12 + 27 + 3 = 42 high
    // before its brackets.
    add("x + 1/(x/2): a tall fraction in a sum is bracketed",
        Op('+', Leaf('x'), Op('/', Leaf('1'), XOver2())), 12, {7 + G + 9 + 11 + 12, 42 + 4});
    // At height 5 the brackets add 5 columns to the 9 of the fraction, not 12. The base is 13 + 2
    // = 15 high, the exponent 3, and the overlap is 5 / 2 rounded down to 2.
    add("(x/2) ^ x at a small height", Op('^', XOver2(), Leaf('x')), 5, {14 + 7, 3 + 15 - 2});
    // Exponents lower the height by 2 per level; below 1 it stays 1.
    add("x ^ (x ^ x) at height 2", Op('^', Leaf('x'), Op('^', Leaf('x'), Leaf('x'))), 2, {21, 3});
    // An exponential is as high as its exponent plus half the font height rounded down, so at
    // height 1 both levels come to 1 + 0 = 1.
    add("e ^ (e ^ x) at height 1", Fn('e', Fn('e', Leaf('x'))), 1, {21, 1});

    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextTarget target;
        const TextExtent e = MeasureFormula(target, c.h, *c.tree);
        EXPECT_EQ(e.width, c.extent.width);
        EXPECT_EQ(e.height, c.extent.height);
        // Measuring must leave no text behind, since the panel tries several heights before it
        // draws.
        EXPECT_TRUE(target.texts.empty());
    }
}

// The texts are compared in drawing order, so an infix sign is listed before its operands; the
// pixels are a set and have no order.
struct DrawCase {
    const char* name;
    ExprTree tree;
    std::vector<DrawnText> texts;
    PixelSet pixels;
};

// Every case is drawn at height 12 with its box's left edge at 100 and bottom edge at 200.
TEST(DrawFormula, PlacesTextsBarsAndBrackets) {
    std::vector<DrawCase> cases;
    // Leaving out the pixels is itself a check: the formula must then draw no bar and no bracket.
    auto add = [&](const char* name, ExprTree tree, std::vector<DrawnText> texts,
                   PixelSet pixels = {}) {
        cases.push_back({name, std::move(tree), std::move(texts), std::move(pixels)});
    };

    add("x + 1", XPlus1(),
        {{108, 188, "+", 12, Y}, {100, 188, "x", 12, W}, {117, 188, "1", 12, W}});

    {
        PixelSet bar;
        AddRow(bar, 187, 100, 107); // one longer than the wider operand, two rows under "x"
        add("x / 2", XOver2(), {{100, 173, "x", 12, W}, {100, 188, "2", 12, W}}, bar);
    }

    add("x + (-1) shows no plus sign", Op('+', Leaf('x'), Fn('g', Leaf('1'))),
        {{100, 188, "x", 12, W}, {108, 188, "-", 12, Y}, {117, 188, "1", 12, W}});

    // The box is 60 wide, from 100 to 159. The bracketed part starts at 115 with its column at
    // 116, and its content starts 6 columns in, at 121; the text sits 2 rows above the bottom, so
    // its top is 200 - 2 - 12 = 186.
    add("x - (-1 + x) keeps its minus and brackets the sum",
        Op('-', Leaf('x'), Op('+', Fn('g', Leaf('1')), Leaf('x'))),
        {{108, 188, "-", 12, Y},
         {100, 188, "x", 12, W},
         {138, 186, "+", 12, Y},
         {121, 186, "-", 12, Y},
         {130, 186, "1", 12, W},
         {147, 186, "x", 12, W}},
        BracketPixels(116, 159, 184, 199, 4, 117, 158));

    add("-(x + 1) brackets the sum", Fn('g', XPlus1()),
        {{100, 186, "-", 12, Y},
         {123, 186, "+", 12, Y},
         {115, 186, "x", 12, W},
         {132, 186, "1", 12, W}},
        BracketPixels(110, 144, 184, 199, 4, 111, 143));

    add("sen(x + 1) brackets its argument", Fn('s', XPlus1()),
        {{100, 186, "sen ", 12, Y},
         {142, 186, "+", 12, Y},
         {134, 186, "x", 12, W},
         {151, 186, "1", 12, W}},
        BracketPixels(129, 163, 184, 199, 4, 130, 162));

    // The dot's slot is columns 136 to 138, but its 7 pixel cell starts 3 to the left, at 133, and
    // so overlaps the cells of both factors.
    add("sen(2x) needs no brackets", Fn('s', Op('*', Leaf('2'), Leaf('x'))),
        {{100, 188, "sen ", 12, Y},
         {128 + 7 + G - 3, 188, "\u00B7", 12, Y},
         {128, 188, "2", 12, W},
         {139, 188, "x", 12, W}});

    // x/2 is 27 high, more than 2h: the argument is bracketed and "sen " centred on it.
    {
        // The brackets span 27 + 4 = 31 rows, 169 to 199. Centring "sen " leaves (31 - 12) / 2 = 9
        // rows below it, rounded down.
        PixelSet pixels = BracketPixels(129, 148, 169, 199, 4, 130, 147);
        AddRow(pixels, 185, 134, 141);
        add("sen(x / 2)", Fn('s', XOver2()),
            {{100, 200 - 9 - 12, "sen ", 12, Y},
             {134, 198 - 27, "x", 12, W},
             {134, 198 - 12, "2", 12, W}},
            std::move(pixels));
    }

    add("2 sen x brackets the factor", Op('*', Leaf('2'), Fn('s', Leaf('x'))),
        {{105, 188, "\u00B7", 12, Y},
         {100, 188, "2", 12, W},
         {117, 186, "sen ", 12, Y},
         {145, 186, "x", 12, W}},
        BracketPixels(112, 157, 184, 199, 4, 113, 156));

    add("x ^ 2 raises a smaller exponent", Op('^', Leaf('x'), Leaf('2')),
        {{100, 188, "x", 12, W}, {107, 194 - 10, "2", 10, W}});

    // The base's text starts on the brackets' first row, 186, so both extra rows lie below it. The
    // exponent ends at 192, 6 rows into the bracketed base.
    add("(x + 1) ^ 2 brackets the base", Op('^', XPlus1(), Leaf('2')),
        {{115, 186, "+", 12, Y},
         {107, 186, "x", 12, W},
         {124, 186, "1", 12, W},
         {136, 192 - 10, "2", 10, W}},
        BracketPixels(104, 133, 186, 199, 4, 104, 132));

    // The exponent's text fills rows 184 to 193 and its brackets reach one row further each way.
    // Their serifs are 3 long here, not 4.
    add("x ^ (x + 1) brackets the exponent", Op('^', Leaf('x'), XPlus1()),
        {{100, 188, "x", 12, W},
         {121, 184, "+", 10, Y},
         {113, 184, "x", 10, W},
         {130, 184, "1", 10, W}},
        BracketPixels(108, 140, 183, 194, 3, 109, 139));

    add("e ^ x", Fn('e', Leaf('x')), {{100, 188, "e", 12, W}, {107, 184, "x", 10, W}});

    add("IND! in yellow", Leaf('f'), {{100, 188, "IND!", 12, Y}});
    add("pi as the Greek letter in white", Leaf('p'), {{100, 188, "\u03C0", 12, W}});

    // A fraction 42 high next to x: both are centred on each other and the fraction bracketed.
    {
        // The fraction's content ends 2 rows above the box's bottom, at 198, which puts the outer
        // bar at 198 - 27 - 1 = 170. The "1" is centred over the 9 columns of x/2, one pixel in
        // from 123.
        PixelSet pixels = BracketPixels(118, 137, 154, 199, 4, 119, 136);
        AddRow(pixels, 170, 123, 132); // outer bar
        AddRow(pixels, 185, 123, 130); // inner bar
        add("x + 1/(x/2)", Op('+', Leaf('x'), Op('/', Leaf('1'), XOver2())),
            {{108, 170, "+", 12, Y},
             {100, 171, "x", 12, W},
             {124, 156, "1", 12, W},
             {123, 171, "x", 12, W},
             {123, 186, "2", 12, W}},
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
    // Every text cell and every pixel lies within the measured box, at every height the panel
    // uses and at the tiny ones of nested exponents: the panel fits formulas by their boxes.
    std::vector<std::pair<const char*, ExprTree>> trees;
    trees.emplace_back("nested fraction", Op('/', XPlus1(), Op('/', Leaf('x'), XPlus1())));
    trees.emplace_back("power of a sine", Op('^', Fn('s', Leaf('x')), Leaf('2')));
    trees.emplace_back("e^(2x) sen x",
                       Op('*', Fn('e', Op('*', Leaf('2'), Leaf('x'))), Fn('s', Leaf('x'))));
    trees.emplace_back("sums nested to the left", Op('+', Op('-', XPlus1(), Leaf('x')), XOver2()));
    trees.emplace_back("fraction first in a sum", Op('+', XOver2(), Leaf('x')));
    trees.emplace_back("bracketed argument at the bottom", Fn('l', XPlus1()));
    trees.emplace_back("bracketed factor first", Op('*', XMinus1(), Fn('c', Leaf('x'))));
    trees.emplace_back("negated sum", Fn('g', XPlus1()));
    trees.emplace_back("negated fraction", Fn('g', XOver2()));
    trees.emplace_back("bracketed exponent", Op('^', XMinus1(), XPlus1()));
    trees.emplace_back("exponential of an exponential", Fn('e', Fn('e', Leaf('x'))));
    trees.emplace_back("tall fraction in a sum", Op('+', Op('/', Leaf('1'), XOver2()), Leaf('x')));
    for (const auto& [name, tree] : trees) {
        SCOPED_TRACE(name);
        // Starting at 1 makes exponents run out of height at once; the target reports a failure if
        // a font height below 1 is asked for.
        for (int h = 1; h <= 20; ++h) {
            SCOPED_TRACE(h);
            // A new target for each height keeps the texts and pixels of earlier heights out of
            // the check.
            FakeTextTarget target;
            const TextExtent box = MeasureFormula(target, h, *tree);
            DrawFormula(target, h, 100, 200, *tree);
            for (const DrawnText& t : target.texts) {
                EXPECT_GE(t.x, 100) << t;
                // A text's right and bottom edges lie just past its cell and may equal the box's
                // edge, while a pixel fills its own position and must stay strictly below it. The
                // width is taken at the text's own height, which is smaller in exponents.
                EXPECT_LE(t.x + target.MeasureText(t.text, t.height).width, 100 + box.width) << t;
                EXPECT_GE(t.top, 200 - box.height) << t;
                EXPECT_LE(t.top + t.height, 200) << t;
            }
            for (const auto& [at, colour] : target.pixels) {
                EXPECT_GE(at.first, 100) << at.first << ", " << at.second;
                EXPECT_LT(at.first, 100 + box.width) << at.first << ", " << at.second;
                EXPECT_GE(at.second, 200 - box.height) << at.first << ", " << at.second;
                EXPECT_LT(at.second, 200) << at.first << ", " << at.second;
            }
        }
    }
}

} // namespace

namespace {

ExprTree DegreeDerivative(const std::string& typed) {
    std::string text = typed;
    // Preparation works on the copy, so the message can still show what was typed. EXPECT is used
    // because gtest's ASSERT macros cannot return from a function that yields a value.
    EXPECT_EQ(PrepareExpression(text), 0) << typed;
    ExprTree f = ParseExpression(text);
    // The function is simplified before it is differentiated and the derivative again afterwards;
    // the expected line depends on that final form.
    SimplifyFully(*f);
    ExprTree d = DifferentiateDegrees(*f);
    SimplifyFully(*d);
    return d;
}

// The derivative in degrees reads "-π/180·sen x - 1" on one line: the factor inline, never a
// stacked fraction that would halve the formula's height, and the sine unbracketed after it;
// where another factor follows, the product is bracketed whole.
TEST(DrawFormula, TheDegreeFactorReadsInlineBeforeItsFunction) {
    const ExprTree d = DegreeDerivative("cos x - x");
    FakeTextTarget target;
    EXPECT_EQ(MeasureFormula(target, 10, *d).height, 10);
    DrawFormula(target, 10, 0, 10, *d);
    std::vector<DrawnText> texts = target.texts;
    // Signs are drawn before their operands, so the texts are sorted from left to right to read as
    // a line.
    std::sort(texts.begin(), texts.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
    std::string line;
    for (const DrawnText& t : texts) {
        // With the bottom at 10 and a height of 10, a top of 0 means full size on a single line; a
        // raised or stacked part would differ.
        EXPECT_EQ(t.top, 0) << t;
        line += t.text;
    }
    // The one space comes from the text "sen " itself; the room around the signs is made by
    // positions, not by characters.
    EXPECT_EQ(line, "-π/180·sen x-1");
    EXPECT_TRUE(target.pixels.empty()) << "no bar and no bracket";

    const ExprTree chained = DegreeDerivative("sen(2x)");
    FakeTextTarget chainedTarget;
    // One line of 10 plus the 4 rows that brackets add.
    EXPECT_EQ(MeasureFormula(chainedTarget, 10, *chained).height, 14);
    DrawFormula(chainedTarget, 10, 0, 14, *chained);
    EXPECT_FALSE(chainedTarget.pixels.empty()) << "the product before ·2 is bracketed";
}

} // namespace
