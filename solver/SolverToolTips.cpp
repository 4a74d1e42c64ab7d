#include "solver/SolverToolTips.h"

#include "layout/SolverSkinLayout.h"

namespace {

struct Tip {
    Rect window;
    const char* text;
};

const Tip kTips[] = {
    {SolverSkin::kStrips[SolverSkin::NewtonStrip].window, "Newton-Raphson (Alt+1)"},
    {SolverSkin::kStrips[SolverSkin::SecantStrip].window, "Secante (Alt+2)"},
    {SolverSkin::kStrips[SolverSkin::BisectionStrip].window, "Bisección (Alt+3)"},
    {SolverSkin::kStrips[SolverSkin::FixedPointStrip].window, "Punto fijo (Alt+4)"},
    {SolverSkin::kStrips[SolverSkin::FalsePositionStrip].window, "Regla falsa (Alt+5)"},
    {SolverSkin::kButtons[SolverSkin::SolveHover].window, "Resolver (Intro o F5)"},
    {SolverSkin::kButtons[SolverSkin::AboutButton].window, "Acerca de"},
    {SolverSkin::kButtons[SolverSkin::HideButton].window, "Ocultar"},
    {SolverSkin::kButtons[SolverSkin::CloseButton].window, "Cerrar (Esc)"},
};

// Shown only with the plot.
const Tip kPlotTips[] = {
    {SolverSkin::kStrips[SolverSkin::PanStrip].window, "Mover la vista"},
    {SolverSkin::kStrips[SolverSkin::ZoomStrip].window, "Acercar y alejar la vista"},
    {SolverSkin::kStrips[SolverSkin::IntervalStrip].window, "Elegir el intervalo y leer f(x)"},
    {SolverSkin::kButtons[SolverSkin::ResetViewHover].window, "Vista inicial"},
};

} // namespace

std::string SolverToolTipAt(int x, int y, const SolverFields& fields) {
    if (SolverSkin::kButtons[SolverSkin::RollButton].window.Contains(x, y))
        return fields.rolled ? "Desenrollar" : "Enrollar";
    // Rolled up, only the title strip's buttons are on screen.
    if (fields.rolled)
        return {};
    for (const Tip& tip : kTips)
        if (tip.window.Contains(x, y))
            return tip.text;
    if (SolverSkin::kStrips[SolverSkin::ExpandStrip].window.Contains(x, y))
        return fields.expanded ? "Reducir la ventana (F11)" : "Ampliar la ventana (F11)";
    if (fields.PlotShown())
        for (const Tip& tip : kPlotTips)
            if (tip.window.Contains(x, y))
                return tip.text;
    return {};
}
