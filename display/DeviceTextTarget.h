#pragma once
// Formula layout on a window's device context, with the real formula font.

#include "display/TextTarget.h"

class DeviceContext;
class FormulaFonts;

// Height h selects the formula font of pixel size h, whose ascent is about h: a text's baseline
// sits near the bottom of its box and the tail of the g in "log" hangs below it, which
// FormulaOverhang reports.
class DeviceTextTarget : public TextTarget {
  public:
    DeviceTextTarget(DeviceContext& dc, FormulaFonts& fonts) : dc_(dc), fonts_(fonts) {}

    TextExtent MeasureText(std::string_view text, int height) override;
    void DrawText(int x, int top, std::string_view text, int height, FormulaColour colour) override;
    void SetPixel(int x, int y, FormulaColour colour) override;
    InkOverhang FormulaOverhang(int height) override;

  private:
    DeviceContext& dc_;
    FormulaFonts& fonts_;
};
