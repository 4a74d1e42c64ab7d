#pragma once
// Formula layout on a window's device context, with the real formula font.

#include "display/TextTarget.h"

#include <array>
#include <map>
#include <string>

class DeviceContext;
class FontCache;

// Height h selects the font cache's formula font of pixel size h, whose ascent is about h: a
// text's baseline sits near the bottom of its box and the tail of the g in "log" hangs below it,
// which FormulaOverhang reports.
class DeviceTextTarget : public TextTarget {
  public:
    DeviceTextTarget(DeviceContext& dc, FontCache& fonts) : dc_(dc), fonts_(fonts) {}

    TextExtent MeasureText(std::string_view text, int height) override;
    void DrawText(int x, int top, std::string_view text, int height, FormulaColour colour) override;
    void SetPixel(int x, int y, FormulaColour colour) override;
    InkOverhang FormulaOverhang(int height) override;

  private:
    int Width(std::string_view text, int height);
    InkOverhang TextOverhang(int height);

    DeviceContext& dc_;
    FontCache& fonts_;
    // Layout asks for the same few texts at the same few heights thousands of times; most are
    // one character long.
    // Every height the formula panel tries, and the smaller ones of its exponents.
    static constexpr int kCachedHeights = 24;
    std::array<std::array<int, 128>, kCachedHeights> charWidths_{};
    std::map<std::pair<int, std::string>, int> textWidths_;
    std::map<int, InkOverhang> overhangs_;
};
