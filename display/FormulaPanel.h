#pragma once
// The solver window's formula panel: f above, f' below, each at the largest font height that
// fits its area, centred on its area's middle.

#include "display/TextTarget.h"
#include "expr/ExprNode.h"
#include "layout/Rect.h"
#include "layout/SolverSkinLayout.h"

#include <optional>

inline constexpr Rect kFormulaPanelRect = SolverSkin::kFormulaPanel;

// Where one formula of the panel goes: it must be narrower than maxWidth and lower than
// maxHeight, and it is centred on (centreX, centreY).
struct FormulaSlot {
    int maxWidth;
    int maxHeight;
    int centreX;
    int centreY;
};
inline constexpr FormulaSlot kFunctionSlot{290, 90, 150, 290};
inline constexpr FormulaSlot kDerivativeSlot{290, 70, 150, 370};
inline constexpr int kLargestFormulaHeight = 12;
inline constexpr int kSmallestFormulaHeight = 5;

struct FormulaFit {
    int fontHeight = 0;
    TextExtent extent;
};

// The first font height from 12 down to 5 at which the formula fits the slot; none when even
// 5 is too large.
std::optional<FormulaFit> FitFormula(TextTarget& target, const ExprNode& formula,
                                     const FormulaSlot& slot);

// Draws the formula at its fitting height, centred in the slot; draws nothing when it does not
// fit. Returns whether it was drawn.
bool DrawFormulaInSlot(TextTarget& target, const ExprNode& formula, const FormulaSlot& slot);

// Both formulas of the panel. The caller repaints the panel's background first.
void DrawPanelFormulas(TextTarget& target, const ExprNode& function, const ExprNode& derivative);
