/*
 * Checks that SetSkinCursor changes a window's pointer just when the requested kind is new, and
 * that MakeSkinCursor gives the right pictures. The caller holds the current kind and passes it
 * in; a successful call updates it, and the next call compares against it.
 */
#include "skin/SkinCursor.h"
#include "platform/SkinnedWindow.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

TEST(SkinCursor, SetOnlyWhenTheKindChanges) {
    SkinnedWindow window(nullptr, true);
    SkinCursor current = SkinCursor::None;
    EXPECT_TRUE(SetSkinCursor(window, current, SkinCursor::Hand));
    EXPECT_EQ(current, SkinCursor::Hand);
    // Changes the window's pointer without touching current, so the two now disagree on purpose.
    window.SetPointer(QCursor(Qt::WaitCursor)); // so a second setting would show
    EXPECT_FALSE(SetSkinCursor(window, current, SkinCursor::Hand));
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);

    EXPECT_TRUE(SetSkinCursor(window, current, SkinCursor::Arrow));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(SetSkinCursor(window, current, SkinCursor::Arrow));

    // Neither None nor the value 6 is accepted: both calls return false and current stays Arrow.
    EXPECT_FALSE(SetSkinCursor(window, current, SkinCursor::None));
    EXPECT_FALSE(SetSkinCursor(window, current, static_cast<SkinCursor>(6)));
    EXPECT_EQ(current, SkinCursor::Arrow);
}

// With the program's pictures linked in, each kind is a colour picture with its hot spot, its
// pixels black, white or transparent.
TEST(SkinCursor, PicturesCarryTheirHotSpots) {
    // The pictures are Qt resources, so a build without them skips this test instead of failing
    // it.
    if (!QFile::exists(QStringLiteral(":/cursors/141.png")))
        GTEST_SKIP() << "cursor pictures are not linked into this test";
    const struct {
        SkinCursor kind;
        QPoint hotSpot;
    } cases[] = {{SkinCursor::MoveArrow, {9, 8}},
                 {SkinCursor::Hand, {15, 15}},
                 {SkinCursor::Magnifier, {12, 12}},
                 {SkinCursor::Crosshair, {15, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const QCursor cursor = MakeSkinCursor(c.kind);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
        // A fixed format with plain alpha lets pixels be compared directly. Since qRgb is fully
        // opaque, a half-transparent pixel fails the colour check.
        const QImage picture = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(32, 32));
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                ++drawn;
                EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << ", " << y;
            }
        // Keeps a fully transparent picture from passing, as the loop would then check nothing.
        EXPECT_GT(drawn, 20);
    }
}
