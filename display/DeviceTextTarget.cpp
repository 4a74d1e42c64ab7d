/*
 * Carries out the formula layout's measuring, text and pixel calls on a device context. Widths and
 * fonts come from the same FormulaFonts, so what is measured matches what is drawn.
 */
#include "display/DeviceTextTarget.h"

#include "display/FormulaFonts.h"
#include "platform/DeviceContext.h"

#include <algorithm>

namespace {

// Formula colours leave the top byte clear; setting it makes the colour fully opaque.
QRgb Opaque(FormulaColour colour) {
    return 0xFF000000u | colour;
}

} // namespace

TextExtent DeviceTextTarget::MeasureText(std::string_view text, int height) {
    height = std::max(height, 1);
    return {fonts_.Width(text, height), height};
}

void DeviceTextTarget::DrawText(int x, int top, std::string_view text, int height,
                                FormulaColour colour) {
    dc_.SelectFont(fonts_.Font(height).font);
    dc_.SetTextColour(Opaque(colour));
    dc_.TextOut(x, top, text);
}

void DeviceTextTarget::SetPixel(int x, int y, FormulaColour colour) {
    dc_.SetPixel(x, y, Opaque(colour));
}

InkOverhang DeviceTextTarget::FormulaOverhang(int height) {
    // Exponents go down two heights a level, to 1 at the smallest.
    InkOverhang most;
    // Height 6 visits 6, 4, 2, 1. The test at the end stops the loop, since max would hold h at 1
    // forever.
    for (int h = std::max(height, 1);; h = std::max(h - 2, 1)) {
        const InkOverhang o = fonts_.TextOverhang(h);
        most.above = std::max(most.above, o.above);
        most.below = std::max(most.below, o.below);
        if (h == 1)
            break;
    }
    return most;
}
