#pragma once
// What formula layout needs from a drawing surface: the extent of a text in the formula font
// at a cell height, drawing a text, and setting one pixel. Keeps the layout free of any toolkit;
// the window side implements it over its device context and font cache.

#include <cstdint>
#include <string_view>

struct TextExtent {
    int width = 0;
    int height = 0;

    bool operator==(const TextExtent&) const = default;
};

// 0xRRGGBB.
using FormulaColour = std::uint32_t;
inline constexpr FormulaColour kFormulaYellow = 0xFFFF00; // operators, names, bars, brackets
inline constexpr FormulaColour kFormulaWhite = 0xFFFFFF;  // numbers, x, constants, e

// Rows beyond a formula's box that its glyphs may still reach: the tail of the g in "log" below
// the bottom, the smoothing of the tiniest exponents above the top.
struct InkOverhang {
    int above = 0;
    int below = 0;
};

class TextTarget {
  public:
    virtual ~TextTarget() = default;

    // Texts are UTF-8; height is the font's cell height in pixels, never below 1.
    virtual TextExtent MeasureText(std::string_view text, int height) = 0;
    // The cell's top-left corner goes at (x, top); the background stays as it is.
    virtual void DrawText(int x, int top, std::string_view text, int height,
                          FormulaColour colour) = 0;
    virtual void SetPixel(int x, int y, FormulaColour colour) = 0;
    // For a formula laid out at this height, with its exponents at the smaller heights below it.
    virtual InkOverhang FormulaOverhang(int height) = 0;
};
