#include "display/DeviceTextTarget.h"

#include "platform/DeviceContext.h"
#include "platform/FontCache.h"

#include <QString>
#include <algorithm>

namespace {

QRgb Opaque(FormulaColour colour) {
    return 0xFF000000u | colour;
}

} // namespace

int DeviceTextTarget::Width(std::string_view text, int height) {
    const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return fonts_.Formula(height).metrics.horizontalAdvance(q);
}

TextExtent DeviceTextTarget::MeasureText(std::string_view text, int height) {
    height = std::max(height, 1);
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 128 && height < kCachedHeights) {
        // Stored plus one, so that zero means not measured yet.
        int& stored = charWidths_[height][static_cast<unsigned char>(text[0])];
        if (stored == 0)
            stored = Width(text, height) + 1;
        return {stored - 1, height};
    }
    auto key = std::make_pair(height, std::string(text));
    auto found = textWidths_.find(key);
    if (found == textWidths_.end())
        found = textWidths_.emplace(std::move(key), Width(text, height)).first;
    return {found->second, height};
}

void DeviceTextTarget::DrawText(int x, int top, std::string_view text, int height,
                                FormulaColour colour) {
    dc_.SelectFont(fonts_.Formula(height).font);
    dc_.SetTextColour(Opaque(colour));
    dc_.TextOut(x, top, text);
}

void DeviceTextTarget::SetPixel(int x, int y, FormulaColour colour) {
    dc_.SetPixel(x, y, Opaque(colour));
}

InkOverhang DeviceTextTarget::TextOverhang(int height) {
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

InkOverhang DeviceTextTarget::FormulaOverhang(int height) {
    // Exponents go down two heights a level, to 1 at the smallest.
    InkOverhang most;
    for (int h = std::max(height, 1);; h = std::max(h - 2, 1)) {
        const InkOverhang o = TextOverhang(h);
        most.above = std::max(most.above, o.above);
        most.below = std::max(most.below, o.below);
        if (h == 1)
            break;
    }
    return most;
}
