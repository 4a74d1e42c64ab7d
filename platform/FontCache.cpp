/*
 * Makes fonts on demand. Formula keeps one entry per height and drops none, so a returned
 * reference stays good as long as the cache lives; ControlFont builds a new font at each call.
 */
#include "platform/FontCache.h"

#include "platform/ProgramFonts.h"

#include <algorithm>

const FontCache::Entry& FontCache::Formula(int pixelHeight) {
    const int height = std::max(pixelHeight, 1);
    auto found = formula_.find(height);
    if (found != formula_.end())
        return *found->second;
    QFont font(ProgramFonts().formula);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(height);
    auto entry = std::make_unique<Entry>(Entry{font, QFontMetrics(font)});
    return *formula_.emplace(height, std::move(entry)).first->second;
}

QFont ControlFont() {
    QFont font(ProgramFonts().control);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}
