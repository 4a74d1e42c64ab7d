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

TextExtent DeviceTextTarget::MeasureText(std::string_view text, int height) {
    const FontCache::Entry& font = fonts_.Formula(height);
    const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {font.metrics.horizontalAdvance(q), std::max(height, 1)};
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
