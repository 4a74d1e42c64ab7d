#pragma once
// A fixed-width stand-in for the real font: every character is 7 pixels wide and h high at
// height h, or, where widths must follow the height as the real font's do, 0.6 h wide (rounded).
// Records what was drawn so tests can compare exact positions and pixels.

#include "display/TextTarget.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct DrawnText {
    int x;
    int top;
    std::string text;
    int height;
    FormulaColour colour;

    bool operator==(const DrawnText&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawnText& t) {
        return out << '"' << t.text << "\" at (" << t.x << ", " << t.top << ") h " << t.height
                   << " colour " << std::hex << t.colour << std::dec;
    }
};

class FakeTextTarget : public TextTarget {
  public:
    static constexpr int kCharWidth = 7;

    TextExtent MeasureText(std::string_view text, int height) override {
        CheckHeight(height);
        const int charWidth = widthFollowsHeight ? (3 * height + 2) / 5 : kCharWidth;
        return {charWidth * CodePoints(text), height};
    }
    void DrawText(int x, int top, std::string_view text, int height,
                  FormulaColour colour) override {
        CheckHeight(height);
        texts.push_back({x, top, std::string(text), height, colour});
    }
    void SetPixel(int x, int y, FormulaColour colour) override { pixels[{x, y}] = colour; }
    InkOverhang FormulaOverhang(int height) override {
        CheckHeight(height);
        return overhang;
    }

    std::vector<DrawnText> texts;
    std::map<std::pair<int, int>, FormulaColour> pixels;
    InkOverhang overhang; // the same at every height
    bool widthFollowsHeight = false;

  private:
    static int CodePoints(std::string_view text) {
        int count = 0;
        for (unsigned char c : text)
            count += (c & 0xC0) != 0x80;
        return count;
    }
    static void CheckHeight(int height) {
        if (height < 1)
            ADD_FAILURE() << "font height " << height << " asked for";
    }
};
