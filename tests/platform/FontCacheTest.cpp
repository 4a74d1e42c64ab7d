/*
 * Checks that the font cache hands back one shared entry per pixel height and that its formula
 * font gives each tested letter the same width.
 */
#include "platform/FontCache.h"

#include <gtest/gtest.h>

TEST(FontCache, OneFontPerHeightWithHeightsBelowOneClamped) {
    FontCache cache;
    // The reference is read again after other heights are requested, so adding an entry must not
    // move this one.
    const FontCache::Entry& twelve = cache.Formula(12);
    EXPECT_EQ(&twelve, &cache.Formula(12));
    EXPECT_NE(&twelve, &cache.Formula(13));
    EXPECT_EQ(twelve.font.pixelSize(), 12);
    EXPECT_EQ(twelve.font.family(), QStringLiteral("Nimbus Mono PS"));
    EXPECT_EQ(twelve.font.styleHint(), QFont::TypeWriter);
    EXPECT_TRUE(twelve.metrics.height() >= 10);

    // Heights 0 and -7 share the entry for 1.
    const FontCache::Entry& one = cache.Formula(1);
    EXPECT_EQ(&one, &cache.Formula(0));
    EXPECT_EQ(&one, &cache.Formula(-7));
    EXPECT_EQ(one.font.pixelSize(), 1);
}

// The typewriter font really is fixed-width (the formula layout depends on it).
TEST(FontCache, FormulaFontIsFixedWidth) {
    FontCache cache;
    const QFontMetrics& metrics = cache.Formula(16).metrics;
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")),
              metrics.horizontalAdvance(QStringLiteral("MMMM")));
}
