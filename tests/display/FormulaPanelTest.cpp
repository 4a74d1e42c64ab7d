#include "display/FormulaPanel.h"
#include "display/FormulaLayout.h"
#include "tests/display/FakeTextTarget.h"
#include "tests/display/FormulaTrees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// 1/(1/(...(1/x))) with the given number of bars: (bars + 1) rows of text and 3 rows per bar.
ExprTree FractionTower(int bars) {
    ExprTree tree = Leaf('x');
    for (int i = 0; i < bars; ++i)
        tree = Op('/', Leaf('1'), std::move(tree));
    return tree;
}

// x + x + ... + x: n letters and n - 1 signs.
ExprTree LongSum(int terms) {
    ExprTree tree = Leaf('x');
    for (int i = 1; i < terms; ++i)
        tree = Op('+', Leaf('x'), std::move(tree));
    return tree;
}

// The largest height whose box, with the target's overhang, fits the area, tried one by one.
std::optional<int> LargestFittingHeight(const ExprNode& formula, const Rect& area,
                                        InkOverhang overhang) {
    for (int h = kLargestFormulaHeight; h >= kSmallestFormulaHeight; --h) {
        FakeTextTarget target;
        target.widthFollowsHeight = true;
        const TextExtent e = MeasureFormula(target, h, formula);
        if (e.width <= area.Width() && overhang.above + e.height + overhang.below <= area.Height())
            return h;
    }
    return std::nullopt;
}

struct PanelCase {
    const char* name;
    ExprTree tree;
};

// Short, long and tall formulas, and ones that fit nowhere.
std::vector<PanelCase> PanelCases() {
    std::vector<PanelCase> cases;
    cases.push_back({"x", Leaf('x')});
    cases.push_back({"short sum", LongSum(3)});
    cases.push_back({"sum that just shrinks", LongSum(16)});
    cases.push_back({"long sum", LongSum(30)});
    cases.push_back({"sum too long at every height", LongSum(60)});
    cases.push_back({"two bars", FractionTower(2)});
    cases.push_back({"tall tower", FractionTower(5)});
    cases.push_back({"tower too tall at every height", FractionTower(14)});
    cases.push_back({"sine of a tall fraction", Fn('s', FractionTower(4))});
    return cases;
}

TEST(FitFormula, ShortFormulasGetTheLargestHeightLongOnesLess) {
    FakeTextTarget target;
    target.widthFollowsHeight = true;
    const std::optional<FormulaFit> shortFit = FitFormula(target, *LongSum(3), kFunctionArea);
    ASSERT_TRUE(shortFit);
    EXPECT_EQ(shortFit->fontHeight, 20);
    // 30 letters and 29 signs at 0.6 h are far wider than the area at 20.
    const std::optional<FormulaFit> longFit = FitFormula(target, *LongSum(30), kFunctionArea);
    ASSERT_TRUE(longFit);
    EXPECT_LT(longFit->fontHeight, 20);
    EXPECT_GE(longFit->fontHeight, kSmallestFormulaHeight);
    EXPECT_FALSE(FitFormula(target, *LongSum(60), kFunctionArea));
}

TEST(FitFormula, FindsTheLargestHeightThatFitsWithTheGlyphsOverhang) {
    for (InkOverhang overhang : {InkOverhang{}, InkOverhang{1, 4}}) {
        for (const Rect& area : {kFunctionArea, kDerivativeArea}) {
            for (const PanelCase& c : PanelCases()) {
                SCOPED_TRACE(std::string(c.name) + " below " + std::to_string(overhang.below) +
                             " area top " + std::to_string(area.top));
                FakeTextTarget target;
                target.widthFollowsHeight = true;
                target.overhang = overhang;
                const std::optional<FormulaFit> fit = FitFormula(target, *c.tree, area);
                const std::optional<int> expected = LargestFittingHeight(*c.tree, area, overhang);
                ASSERT_EQ(fit.has_value(), expected.has_value());
                if (!fit)
                    continue;
                EXPECT_EQ(fit->fontHeight, *expected);
                EXPECT_EQ(fit->extent, MeasureFormula(target, *expected, *c.tree));
            }
        }
    }
}

// Everything a formula draws, cells and pixels, lies inside its area, with the glyphs'
// overhang beyond its box; and the box with that overhang is centred in the area.
TEST(DrawFormulaInArea, StaysCentredInsideTheArea) {
    const InkOverhang overhang{1, 4};
    for (const Rect& area : {kFunctionArea, kDerivativeArea}) {
        for (const PanelCase& c : PanelCases()) {
            SCOPED_TRACE(std::string(c.name) + " area top " + std::to_string(area.top));
            FakeTextTarget target;
            target.widthFollowsHeight = true;
            target.overhang = overhang;
            const bool drawn = DrawFormulaInArea(target, *c.tree, area);
            EXPECT_EQ(drawn, FitFormula(target, *c.tree, area).has_value());

            int left = area.right, top = area.bottom, right = area.left, bottom = area.top;
            const auto include = [&](int l, int t, int r, int b) {
                EXPECT_TRUE(l >= area.left && t >= area.top && r <= area.right && b <= area.bottom)
                    << l << ", " << t << " to " << r << ", " << b;
                left = std::min(left, l);
                top = std::min(top, t);
                right = std::max(right, r);
                bottom = std::max(bottom, b);
            };
            for (const DrawnText& t : target.texts)
                include(t.x, t.top - overhang.above,
                        t.x + target.MeasureText(t.text, t.height).width,
                        t.top + t.height + overhang.below);
            for (const auto& [at, colour] : target.pixels)
                include(at.first, at.second, at.first + 1, at.second + 1);
            if (!drawn) {
                EXPECT_TRUE(target.texts.empty() && target.pixels.empty());
                continue;
            }
            // The free rows above and below differ by one at most; the free columns by two, as
            // a fraction's box keeps a column after its bar.
            EXPECT_LE(std::abs((left - area.left) - (area.right - right)), 2);
            EXPECT_LE(std::abs((top - area.top) - (area.bottom - bottom)), 1);
        }
    }
}

TEST(DrawPanelFormulas, FunctionAboveTheDividerDerivativeBelow) {
    FakeTextTarget target;
    DrawPanelFormulas(target, *Leaf('x'), *Leaf('2'));
    ASSERT_EQ(target.texts.size(), 2u);
    const DrawnText& f = target.texts[0];
    const DrawnText& derivative = target.texts[1];
    EXPECT_EQ(f.text, "x");
    EXPECT_TRUE(kFunctionArea.Contains(f.x, f.top) &&
                kFunctionArea.Contains(f.x + 6, f.top + f.height - 1))
        << f;
    EXPECT_EQ(derivative.text, "2");
    EXPECT_TRUE(kDerivativeArea.Contains(derivative.x, derivative.top) &&
                kDerivativeArea.Contains(derivative.x + 6, derivative.top + derivative.height - 1))
        << derivative;
}

// The areas come from the panel's skin: inside its well, clear of the divider and the
// captions by a free row or column, so a formula filling its area touches none of them.
TEST(FormulaPanelAreas, KeepClearOfTheFrameTheDividerAndTheCaptions) {
    const Rect& well = SolverSkin::kFormulaWell;
    const int divider = SolverSkin::kFormulaDividerRow;
    for (const Rect& area : {kFunctionArea, kDerivativeArea}) {
        EXPECT_GT(area.left, well.left);
        EXPECT_LT(area.right, well.right);
        EXPECT_GE(area.Height(), kLargestFormulaHeight);
    }
    EXPECT_GT(kFunctionArea.top, SolverSkin::kFunctionCaption.bottom);
    EXPECT_GT(SolverSkin::kFunctionCaption.top, well.top);
    EXPECT_LT(kFunctionArea.bottom, divider);
    EXPECT_GT(SolverSkin::kDerivativeCaption.top, divider);
    EXPECT_GT(kDerivativeArea.top, SolverSkin::kDerivativeCaption.bottom);
    EXPECT_LT(kDerivativeArea.bottom, well.bottom);
}

} // namespace
