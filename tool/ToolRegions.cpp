/*
 * Picks the pointer shape by testing regions in order: the title strip, the plot, then the plain
 * arrow.
 */
#include "tool/ToolRegions.h"

#include "tool/PlotView.h"

SkinCursor PointerShapeAt(int x, int y, PlotTool tool, bool plotShown, bool inactive) {
    // Returns before the plot is considered, so the tool's shape needs an active window.
    if (inactive)
        return y < TitleStrip::kHeight && 0 < x && x < TitleStrip::kWidth ? SkinCursor::MoveArrow
                                                                          : SkinCursor::Arrow;
    if (y < TitleStrip::kHeight && TitleStrip::kPointerLeft <= x && x <= TitleStrip::kPointerRight)
        return SkinCursor::MoveArrow;
    if (plotShown && PlotArea::InsideForPointer(x, y))
        return ShapeOf(tool);
    return SkinCursor::Arrow;
}
