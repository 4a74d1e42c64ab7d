/*
 * Finds the tooltip for a client point by scanning a fixed table of rectangles and texts; the
 * first rectangle that holds the point wins. The rectangles come from the skin layout, so a button
 * moved there takes its tooltip along.
 */
#include "fit/FitToolTips.h"

#include "layout/FitSkinLayout.h"

namespace {

struct Tip {
    Rect window;
    const char* text;
};

// Run and reset view have a press and a hover picture over the same rectangle, so one entry serves
// both. The third title button has no entry and gives the empty text.
const Tip kTips[] = {
    {FitSkin::kStrips[FitSkin::RewriteStrip].window, "Reescribir la tabla (Alt+1)"},
    {FitSkin::kStrips[FitSkin::GaussStrip].window, "Gauss (Alt+2)"},
    {FitSkin::kStrips[FitSkin::GaussJordanStrip].window, "Gauss-Jordan (Alt+3)"},
    {FitSkin::kStrips[FitSkin::InverseStrip].window, "Inversa (Alt+4)"},
    {FitSkin::kStrips[FitSkin::LineStrip].window, "Recta por mínimos cuadrados (Alt+5)"},
    {FitSkin::kStrips[FitSkin::RegressionStrip].window, "Regresión polinómica (Alt+6)"},
    {FitSkin::kStrips[FitSkin::LagrangeStrip].window, "Interpolación de Lagrange (Alt+7)"},
    {FitSkin::kStrips[FitSkin::PanStrip].window, "Mover la vista"},
    {FitSkin::kStrips[FitSkin::ZoomStrip].window, "Acercar y alejar la vista"},
    {FitSkin::kStrips[FitSkin::PointStrip].window, "Agregar un punto con un clic"},
    {FitSkin::kButtons[FitSkin::RunHover].window, "Resolver (F5)"},
    {FitSkin::kButtons[FitSkin::ResetViewHover].window, "Vista inicial"},
    {FitSkin::kButtons[FitSkin::AboutButton].window, "Acerca de"},
    {FitSkin::kButtons[FitSkin::HideButton].window, "Ocultar"},
    {FitSkin::kButtons[FitSkin::CloseButton].window, "Cerrar (Esc)"},
};

} // namespace

std::string FitToolTipAt(int x, int y) {
    for (const Tip& tip : kTips)
        if (tip.window.Contains(x, y))
            return tip.text;
    return {};
}
