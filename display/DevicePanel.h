#pragma once
// The solver window's formula panel on its device context. The window repaints the panel from
// its background picture first (DrawPanelFormulas draws on top, with transparent text).

#include "expr/ExprNode.h"

class DeviceContext;
class FormulaFonts;

void DrawPanelFormulas(DeviceContext& dc, FormulaFonts& fonts, const ExprNode& function,
                       const ExprNode& derivative);
