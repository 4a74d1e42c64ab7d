#include "display/FormulaPanel.h"

#include "display/FormulaLayout.h"

#include <algorithm>

std::optional<FormulaFit> FitFormula(TextTarget& target, const ExprNode& formula,
                                     const FormulaSlot& slot) {
    for (int h = kLargestFormulaHeight; h >= kSmallestFormulaHeight; --h) {
        const TextExtent extent = MeasureFormula(target, h, formula);
        if (extent.width < slot.maxWidth && extent.height < slot.maxHeight)
            return FormulaFit{h, extent};
    }
    return std::nullopt;
}

bool DrawFormulaInSlot(TextTarget& target, const ExprNode& formula, const FormulaSlot& slot) {
    const std::optional<FormulaFit> fit = FitFormula(target, formula, slot);
    if (!fit)
        return false;
    // Centred on the slot's middle, so tall formulas grow both ways and f and f' stay in their
    // own areas; kept above the panel's last row, where the lowest bracket serif goes.
    const int bottom =
        std::min(slot.centreY + fit->extent.height / 2, kFormulaPanelRect.bottom - 1);
    DrawFormula(target, fit->fontHeight, slot.centreX - fit->extent.width / 2, bottom, formula);
    return true;
}

void DrawPanelFormulas(TextTarget& target, const ExprNode& function, const ExprNode& derivative) {
    DrawFormulaInSlot(target, function, kFunctionSlot);
    DrawFormulaInSlot(target, derivative, kDerivativeSlot);
}
