#pragma once
// Formula layout on a window's device context, with the real formula font.

#include "display/TextTarget.h"

#include <array>
#include <map>
#include <string>

class DeviceContext;
class FontCache;

// Height h selects the font cache's formula font of pixel size h, whose ascent is h: a text's
// baseline sits on the bottom of its box and descenders of "log" or "p" hang just below it.
class DeviceTextTarget : public TextTarget {
  public:
    DeviceTextTarget(DeviceContext& dc, FontCache& fonts) : dc_(dc), fonts_(fonts) {}

    TextExtent MeasureText(std::string_view text, int height) override;
    void DrawText(int x, int top, std::string_view text, int height, FormulaColour colour) override;
    void SetPixel(int x, int y, FormulaColour colour) override;

  private:
    int Width(std::string_view text, int height);

    DeviceContext& dc_;
    FontCache& fonts_;
    // Layout asks for the same few texts at the same few heights thousands of times; most are
    // one character long.
    static constexpr int kCachedHeights = 16;
    std::array<std::array<int, 128>, kCachedHeights> charWidths_{};
    std::map<std::pair<int, std::string>, int> textWidths_;
};
