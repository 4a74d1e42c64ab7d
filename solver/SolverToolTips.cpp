/*
 * Finds the tooltip for a client point by testing rectangles in a fixed order and returning at the
 * first hit. The window's state in the fields cuts the search short, so later tests run only in
 * shapes that pass the earlier checks.
 */
#include "solver/SolverToolTips.h"

#include "layout/SolverSkinLayout.h"
#include "solver/SolverButtonNames.h"

using namespace SolverSkin;

std::string SolverToolTipAt(int x, int y, const SolverFields& fields) {
    // Must precede the rolled-up return, or this button would lose its tooltip in that shape.
    if (kButtons[RollButton].window.Contains(x, y))
        return SolverButtonName(RollButton, fields.rolled);
    // Rolled up, only the title strip's buttons are on screen.
    if (fields.rolled)
        return {};
    // The solve button's press and hover entries share one rectangle, so testing one covers both.
    for (ButtonIndex button : {AboutButton, HideButton, CloseButton, SolveHover})
        if (kButtons[button].window.Contains(x, y))
            return SolverButtonName(button, fields.rolled);
    for (StripIndex strip : {NewtonStrip, SecantStrip, BisectionStrip, FixedPointStrip,
                             FalsePositionStrip, ExpandStrip})
        if (kStrips[strip].window.Contains(x, y))
            return SolverStripName(strip, fields.expanded);
    // The caption pointer can be null, so it is checked before use.
    if (const Rect* unit = fields.AngleUnitCaption(); unit && unit->Contains(x, y))
        return "Unidad de los ángulos de sen, cos y tan (F7 la cambia)";
    // The plot's tools only while the plot shows.
    if (!fields.PlotShown())
        return {};
    // Point (50, 70) is in the pan strip yet also inside the collapsed 300 x 200, so position
    // alone cannot rule these out.
    for (StripIndex strip : {PanStrip, ZoomStrip, IntervalStrip})
        if (kStrips[strip].window.Contains(x, y))
            return SolverStripName(strip, fields.expanded);
    if (kButtons[ResetViewHover].window.Contains(x, y))
        return SolverButtonName(ResetViewHover, fields.rolled);
    return {};
}
