#pragma once
// Formula layout on a window's device context, with the real formula font.

#include "display/TextTarget.h"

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
    DeviceContext& dc_;
    FontCache& fonts_;
};
