// The compiled-in pictures the windows load by resource path.
#include "res/ResourcePaths.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(Resources, CursorsAre32x32BlackWhiteAndTransparentWithAnOpaqueHotSpot) {
    struct Cursor {
        int id;
        int hotX;
        int hotY;
    };
    const Cursor cursors[] = {
        {141, 15, 15}, {142, 12, 12}, {143, 9, 8}, {144, 15, 16}, {145, 12, 8}};
    for (const Cursor& c : cursors) {
        SCOPED_TRACE(c.id);
        // ARGB32 makes each pixel a plain 0xAARRGGBB value that can be compared with the constants
        // below, whatever format the picture was stored in. A picture that did not load stays null
        // and is stopped by the next check.
        const QImage image =
            QImage(CursorResourcePath(c.id)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(32, 32));
        int black = 0, white = 0, other = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = image.pixel(x, y);
                // A fully transparent pixel may hold any colour. A partly transparent one is not
                // skipped: 0x80000000, a half-transparent black, counts as other and fails the
                // test, which rules out smoothed edges.
                if (qAlpha(p) == 0)
                    continue;
                if (p == 0xff000000u)
                    ++black;
                else if (p == 0xffffffffu)
                    ++white;
                else
                    ++other;
            }
        }
        EXPECT_EQ(other, 0);
        EXPECT_GT(black, 0);
        EXPECT_GT(white, 0);
        // The pointer acts where it is drawn.
        EXPECT_EQ(qAlpha(image.pixel(c.hotX, c.hotY)), 255);
    }
}

TEST(Resources, IconAndAboutPicturesLoad) {
    struct Picture {
        QString path;
        QSize size;
    };
    // The call without a size is expected to give the 128 x 128 icon.
    const Picture pictures[] = {
        {IconResourcePath(), {128, 128}},
        {IconResourcePath(16), {16, 16}},
        {IconResourcePath(22), {22, 22}},
        {IconResourcePath(24), {24, 24}},
        {IconResourcePath(32), {32, 32}},
        {IconResourcePath(48), {48, 48}},
        {IconResourcePath(64), {64, 64}},
        {AboutPictureResourcePath(153), {118, 126}},
        {AboutPictureResourcePath(154), {199, 139}},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path.toStdString());
        // A picture that fails to load is a null QImage of size 0 x 0, so comparing sizes catches
        // a missing resource too.
        EXPECT_EQ(QImage(p.path).size(), p.size);
    }
}

} // namespace
