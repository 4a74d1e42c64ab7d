/*
 * Draws the function and its derivative by wrapping the device context in a text target for one
 * call.
 */
#include "display/DevicePanel.h"

#include "display/DeviceTextTarget.h"
#include "display/FormulaPanel.h"

void DrawPanelFormulas(DeviceContext& dc, FormulaFonts& fonts, const ExprNode& function,
                       const ExprNode& derivative) {
    DeviceTextTarget target(dc, fonts);
    DrawPanelFormulas(target, function, derivative);
}
