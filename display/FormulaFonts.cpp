#include "display/FormulaFonts.h"

#include <QString>
#include <algorithm>

int FormulaFonts::MeasureWidth(std::string_view text, int height) {
    const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return fonts_.Formula(height).metrics.horizontalAdvance(q);
}

int FormulaFonts::Width(std::string_view text, int height) {
    height = std::max(height, 1);
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 128 && height < kCachedHeights) {
        // Stored plus one, so that zero means not measured yet.
        int& stored = charWidths_[height][static_cast<unsigned char>(text[0])];
        if (stored == 0)
            stored = MeasureWidth(text, height) + 1;
        return stored - 1;
    }
    auto key = std::make_pair(height, std::string(text));
    auto found = textWidths_.find(key);
    if (found != textWidths_.end())
        return found->second;
    if (textWidths_.size() >= kMostTexts)
        textWidths_.clear();
    const int width = MeasureWidth(text, height);
    textWidths_.emplace(std::move(key), width);
    return width;
}

InkOverhang FormulaFonts::TextOverhang(int height) {
    height = std::max(height, 1);
    auto found = overhangs_.find(height);
    if (found != overhangs_.end())
        return found->second;
    const FontCache::Entry& font = fonts_.Formula(height);
    // The tight box of every glyph the layout draws (names, signs, digits, the leaves' letters)
    // is measured from the baseline, which sits at the ascent below the cell's top; one more
    // row below allows for the smoothing of the glyphs' edges.
    const QRect ink = font.metrics.tightBoundingRect(
        QStringLiteral("log sen cos tan ln IND! 0123456789.-+\u00B7xe\u03C0"));
    const int ascent = font.metrics.ascent();
    const InkOverhang overhang{std::max(0, -(ascent + ink.top())),
                               std::max(0, ascent + ink.bottom() + 1 - height)};
    return overhangs_.emplace(height, overhang).first->second;
}
