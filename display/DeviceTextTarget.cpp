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
