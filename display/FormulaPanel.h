#pragma once
// The solver window's formula panel: f in its area above the divider, f' in its area below,
// each at the largest font height that fits its area and centred in it.

#include "display/TextTarget.h"
#include "expr/ExprNode.h"
#include "layout/Rect.h"
#include "layout/SolverSkinLayout.h"

#include <optional>

inline constexpr Rect kFormulaPanelRect = SolverSkin::kFormulaPanel;
inline constexpr Rect kFunctionArea = SolverSkin::kFunctionArea;
inline constexpr Rect kDerivativeArea = SolverSkin::kDerivativeArea;

// Heights are tried from the largest (or the area's own height, when that is less) down to the
// smallest; a formula that does not fit at the smallest is left out.
inline constexpr int kLargestFormulaHeight = 20;
inline constexpr int kSmallestFormulaHeight = 5;

struct FormulaFit {
    int fontHeight = 0;
    TextExtent extent; // the formula's box at that height
    InkOverhang ink;   // what its glyphs reach beyond the box
};

// The largest font height at which the formula, glyphs included, fits inside the area; none
// when even the smallest is too large.
std::optional<FormulaFit> FitFormula(TextTarget& target, const ExprNode& formula, const Rect& area);

// Draws the formula at its fitting height, centred in the area; draws nothing when it does not
// fit. Returns whether it was drawn.
bool DrawFormulaInArea(TextTarget& target, const ExprNode& formula, const Rect& area);

// Both formulas of the panel. The caller repaints the panel's background first.
void DrawPanelFormulas(TextTarget& target, const ExprNode& function, const ExprNode& derivative);
