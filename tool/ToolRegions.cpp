#include "tool/ToolRegions.h"

#include "tool/PlotView.h"

int PointerKindAt(int x, int y, int tool, bool plotShown, bool inactive) {
    if (inactive)
        return y < TitleStrip::kHeight && 0 < x && x < TitleStrip::kWidth ? kMovePointer
                                                                          : kArrowPointer;
    if (y < TitleStrip::kHeight && TitleStrip::kPointerLeft <= x && x <= TitleStrip::kPointerRight)
        return kMovePointer;
    if (plotShown && PlotArea::InsideForPointer(x, y))
        return tool;
    return kArrowPointer;
}
