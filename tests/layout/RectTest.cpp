// The layout's rectangle: which pixels the numbers of each kind of table cover, dialog units
// converted corner by corner, and the frames of a strip.
#include "layout/Rect.h"
#include "layout/SkinLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(Rect, InclusiveAndExclusiveNumbersDifferInTheLastColumnAndRow) {
    const Rect inclusive = Rect::FromInclusive(6, 3, 14, 11);
    const Rect exclusive = Rect::FromExclusive(6, 3, 14, 11);
    EXPECT_EQ(inclusive.Width(), 9);
    EXPECT_EQ(inclusive.Height(), 9);
    EXPECT_TRUE(inclusive.Contains(14, 11));
    EXPECT_FALSE(exclusive.Contains(14, 11));
    EXPECT_TRUE(exclusive.Contains(13, 10));
    for (const Rect& r : {inclusive, exclusive}) {
        EXPECT_TRUE(r.Contains(6, 3));
        EXPECT_FALSE(r.Contains(5, 3));
        EXPECT_FALSE(r.Contains(6, 2));
        EXPECT_FALSE(r.Contains(15, 12));
    }
    EXPECT_EQ(inclusive.Offset(18, -3), Rect::FromInclusive(24, 0, 32, 8));
}

TEST(Rect, DialogUnitsConvertCornerByCorner) {
    // Rounding each corner down gives the same size a different number of pixels by position.
    const struct {
        int x, y, w, h;
        Rect want;
    } cases[] = {
        {1, 1, 1, 1, Rect::FromExclusive(1, 1, 3, 3)},
        {2, 2, 1, 1, Rect::FromExclusive(3, 3, 4, 4)},
        {13, 31, 101, 12, Rect::FromExclusive(19, 50, 171, 69)},
        {0, 0, 4, 8, Rect::FromExclusive(0, 0, 6, 13)}, // the base units: 6 x 13 pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        EXPECT_EQ(Rect::FromDialogUnits(c.x, c.y, c.w, c.h), c.want);
    }
}

TEST(Rect, StripFramesStackWithoutGapOrOverlap) {
    // A four-frame strip whose first frame is rows 65 to 96, listed inclusive.
    const Layout::Strip strip{"tool", Rect::FromInclusive(45, 65, 76, 96),
                              Rect::FromInclusive(307, 20, 338, 51), Layout::StripFrames::Four};
    EXPECT_EQ(Layout::StripFrame(strip, 0), Rect::FromExclusive(45, 64, 77, 96));
    for (int k = 0; k + 1 < Layout::StripFrameCount(strip); ++k) {
        SCOPED_TRACE(k);
        // Each frame is painted into the window unscaled.
        const Rect frame = Layout::StripFrame(strip, k);
        EXPECT_EQ(frame.Width(), strip.window.Width());
        EXPECT_EQ(frame.Height(), strip.window.Height());
        EXPECT_EQ(Layout::StripFrame(strip, k + 1).top, frame.bottom);
    }
    // The three-frame strip shows its hover frame while pressed.
    Layout::Strip three = strip;
    three.frames = Layout::StripFrames::Three;
    EXPECT_EQ(Layout::StripPressed(three), Layout::StripHover(three));
    EXPECT_EQ(Layout::StripLatched(three), Layout::StripFrame(three, 2));
    EXPECT_EQ(Layout::StripLatched(strip), Layout::StripFrame(strip, 3));
}

TEST(Rect, ControlBoxesAreFoundByIdAndAMissingIdGivesNothing) {
    const Layout::ControlBox controls[] = {
        {"first", 1002, Rect::FromExclusive(1, 2, 3, 4)},
        {"second", 1004, Rect::FromExclusive(5, 6, 7, 8)},
    };
    EXPECT_EQ(Layout::BoxOf(controls, 1004), Rect::FromExclusive(5, 6, 7, 8));
    EXPECT_TRUE(Layout::BoxOf(controls, 1003).IsEmpty());
}

} // namespace
