#include "display/FormulaPanel.h"

#include "display/FormulaLayout.h"

#include <algorithm>

namespace {

std::optional<FormulaFit> FitAt(TextTarget& target, const ExprNode& formula, const Rect& area,
                                int h) {
    const TextExtent box = MeasureFormula(target, h, formula);
    const InkOverhang ink = target.FormulaOverhang(h);
    const TextExtent inked{box.width, ink.above + box.height + ink.below};
    if (inked.width > area.Width() || inked.height > area.Height())
        return std::nullopt;
    return FormulaFit{h, box, ink};
}

} // namespace

std::optional<FormulaFit> FitFormula(TextTarget& target, const ExprNode& formula,
                                     const Rect& area) {
    // A formula is never lower than its font height, so heights above the area's are skipped.
    const int largest = std::min(kLargestFormulaHeight, area.Height());
    if (largest < kSmallestFormulaHeight)
        return std::nullopt;
    // Most formulas fit at the largest height, in one measurement.
    if (std::optional<FormulaFit> fit = FitAt(target, formula, area, largest))
        return fit;
    // Extents grow with the height, so halving the remaining heights finds the largest that
    // fits in four measurements where trying each in turn would take up to fifteen.
    std::optional<FormulaFit> best;
    int low = kSmallestFormulaHeight;
    int high = largest - 1;
    while (low <= high) {
        const int middle = low + (high - low + 1) / 2;
        if (std::optional<FormulaFit> fit = FitAt(target, formula, area, middle)) {
            best = fit;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

bool DrawFormulaInArea(TextTarget& target, const ExprNode& formula, const Rect& area) {
    const std::optional<FormulaFit> fit = FitFormula(target, formula, area);
    if (!fit)
        return false;
    // Centred with its glyphs' overhang, so what the eye sees sits in the middle of the area.
    const int inkHeight = fit->ink.above + fit->extent.height + fit->ink.below;
    const int top = area.top + (area.Height() - inkHeight) / 2 + fit->ink.above;
    const int left = area.left + (area.Width() - fit->extent.width) / 2;
    DrawFormula(target, fit->fontHeight, left, top + fit->extent.height, formula);
    return true;
}

void DrawPanelFormulas(TextTarget& target, const ExprNode& function, const ExprNode& derivative) {
    DrawFormulaInArea(target, function, kFunctionArea);
    DrawFormulaInArea(target, derivative, kDerivativeArea);
}
