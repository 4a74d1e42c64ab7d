#include "display/FormulaPanel.h"
#include "display/FormulaLayout.h"
#include "tests/display/FakeTextTarget.h"
#include "tests/display/FormulaTrees.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// 1/(1/(...(1/x))) with the given number of bars: (bars + 1) rows of text and 3 rows per bar.
ExprTree FractionTower(int bars) {
    ExprTree tree = Leaf('x');
    for (int i = 0; i < bars; ++i)
        tree = Op('/', Leaf('1'), std::move(tree));
    return tree;
}

// x + x + ... + x, 7 * n + 9 * (n - 1) pixels wide at every height with the fake font.
ExprTree LongSum(int terms) {
    ExprTree tree = Leaf('x');
    for (int i = 1; i < terms; ++i)
        tree = Op('+', Leaf('x'), std::move(tree));
    return tree;
}

TEST(FitFormula, LargestHeightThatFitsTheSlot) {
    struct Case {
        const char* name;
        ExprTree tree;
        FormulaSlot slot;
        std::optional<int> height;
    } cases[] = {
        {"x fits at the largest height", Leaf('x'), kFunctionSlot, 12},
        // Five bars: 6h + 15 rows, under 90 at 12 but under 70 only from 9 down.
        {"tower in the function slot", FractionTower(5), kFunctionSlot, 12},
        {"tower in the derivative slot", FractionTower(5), kDerivativeSlot, 9},
        {"too tall even at 5", FractionTower(12), kDerivativeSlot, std::nullopt},
        // 18 terms are 7 * 18 + 9 * 17 = 279 wide: fits; 19 terms are 295 at every height.
        {"just narrow enough", LongSum(18), kFunctionSlot, 12},
        {"too wide at every height", LongSum(19), kFunctionSlot, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextTarget target;
        const std::optional<FormulaFit> fit = FitFormula(target, *c.tree, c.slot);
        ASSERT_EQ(fit.has_value(), c.height.has_value());
        if (!fit)
            continue;
        EXPECT_EQ(fit->fontHeight, *c.height);
        FakeTextTarget measure;
        EXPECT_EQ(fit->extent, MeasureFormula(measure, *c.height, *c.tree));
    }
}

TEST(DrawPanelFormulas, CentresEachFormulaInItsArea) {
    FakeTextTarget target;
    DrawPanelFormulas(target, *Leaf('x'), *Leaf('2'));
    const std::vector<DrawnText> expected = {
        {150 - 3, 290 + 6 - 12, "x", 12, kFormulaWhite},
        {150 - 3, 370 + 6 - 12, "2", 12, kFormulaWhite},
    };
    EXPECT_EQ(target.texts, expected);
}

TEST(DrawPanelFormulas, FormulaTooWideLeavesOnlyTheOtherOne) {
    FakeTextTarget target;
    DrawPanelFormulas(target, *LongSum(19), *Leaf('1'));
    const std::vector<DrawnText> expected = {{147, 364, "1", 12, kFormulaWhite}};
    EXPECT_EQ(target.texts, expected);
    EXPECT_TRUE(target.pixels.empty());
}

TEST(DrawPanelFormulas, TallDerivativeStaysInsideThePanel) {
    // Five bars at height 9 are 69 rows: centred on 370 they would end at 404.
    FakeTextTarget target;
    DrawPanelFormulas(target, *Leaf('x'), *FractionTower(5));
    ASSERT_FALSE(target.texts.empty());
    const DrawnText& lowest = target.texts.back();
    EXPECT_EQ(lowest.text, "x");
    EXPECT_EQ(lowest.height, 9);
    EXPECT_EQ(lowest.top + lowest.height, kFormulaPanelRect.bottom - 1);
    // The first text is f's "x", whose box ends at row 296; the tower starts below it.
    for (size_t i = 1; i < target.texts.size(); ++i)
        EXPECT_GE(target.texts[i].top, 290 + 6) << target.texts[i];
}

} // namespace
