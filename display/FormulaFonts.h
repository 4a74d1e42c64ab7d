#pragma once
// The formula font at every height, with what measuring it learns: the widths of texts and how
// far its glyphs reach beyond their cells. A window keeps one for as long as it draws formulas,
// so a keystroke measures only what it has not measured before.

#include "display/TextTarget.h"
#include "platform/FontCache.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

class FormulaFonts {
  public:
    const FontCache::Entry& Font(int height) { return fonts_.Formula(height); }
    // Heights below 1 count as 1.
    int Width(std::string_view text, int height);
    // How far the glyphs the layout draws reach beyond a text's cell at this height.
    InkOverhang TextOverhang(int height);

  private:
    int MeasureWidth(std::string_view text, int height);

    FontCache fonts_;
    // Layout asks for the same few texts at the same few heights thousands of times; most are
    // one character long. Every height the formula panel tries, and its exponents', is cached.
    static constexpr int kCachedHeights = 24;
    std::array<std::array<int, 128>, kCachedHeights> charWidths_{};
    // Typed numbers add texts with every keystroke; past this many they are measured afresh.
    static constexpr std::size_t kMostTexts = 4096;
    std::map<std::pair<int, std::string>, int, std::less<>> textWidths_;
    std::map<int, InkOverhang> overhangs_;
};
