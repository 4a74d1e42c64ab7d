/*
 * Moves a pointer over SkinButton and SkinStripButton and checks which picture they draw and how
 * their flags change. A shared fixture supplies a sprite sheet of coloured bands and a screen
 * image; a button copies a band to the screen and Shown turns the colour back into a band number.
 * Both buttons draw on changes of state, so tests wipe the screen before a call that should draw
 * nothing. The flags carry over from call to call, which makes the order of steps in each test
 * matter.
 */
#include "skin/SkinButton.h"
#include "BmpBuilder.h"
#include "skin/SkinStripButton.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr QRgb kSentinel = qRgb(1, 2, 3);

// A sprite sheet 60 x 40 in four bands of 10 rows; band k is drawn in colour k + 1 of the table,
// so the band a button shows can be read back from the screen.
class ButtonFixture : public ::testing::Test {
  protected:
    // Stored rows run bottom-up, so 39 - row counts from the top: stored row 39 gets index 1 and
    // stored row 0 gets index 4.
    SkinDib sprites =
        LoadSkinDib(BuildBmp(BmpFields{40, 60, 40, 8, 0, 8, RampColours(8), [](int, int row) {
                                           return static_cast<std::uint32_t>((39 - row) / 10 + 1);
                                       }}));
    QImage screen = QImage(100, 60, QImage::Format_RGB32);

    void SetUp() override { screen.fill(kSentinel); }

    // The band shown at (x, y), or -1 when nothing was drawn there.
    int Shown(int x, int y) const {
        const QRgb pixel = screen.pixel(x, y);
        for (int band = 0; band < 4; ++band)
            if (pixel == RampColours(8)[band + 1])
                return band;
        return -1;
    }
    // Restores the sentinel, so that a later Shown reports what was drawn after this point and not
    // an older picture.
    void Wipe(const Rect& r) { DeviceContext(screen).FillRect(r, kSentinel); }
};

// Inclusive corners become exclusive right and bottom edges: 39 and 9 turn into 40 and 10.
constexpr Rect kBand0 = Rect::FromInclusive(0, 0, 39, 9);
constexpr Rect kBand1 = Rect::FromInclusive(0, 10, 39, 19);

} // namespace

TEST_F(ButtonFixture, RectangularButtonDrawsOnlyOnEnteringAndLeaving) {
    SkinButton button;
    button.ResetState();
    // The first part is shown while the pointer is inside, the second after it leaves. The final
    // argument chooses the hit test: false for the rectangle, true for the ellipse within it.
    button.Init(kBand0, kBand1, Rect::FromInclusive(20, 20, 59, 29), false);
    EXPECT_EQ(button.window, (Rect{20, 20, 60, 30}));
    EXPECT_EQ(button.litPart, (Rect{0, 0, 40, 10}));
    DeviceContext dc(screen);

    // The points sit on both sides of each edge: 59 and 29 are the last column and row inside, 60
    // and 30 the first outside.
    const struct {
        int x, y;
        bool inside;
    } points[] = {{20, 20, true},  {59, 29, true},  {60, 25, false},
                  {40, 30, false}, {19, 25, false}, {40, 19, false}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        // Each point starts from the unlit state, so the result does not depend on the point
        // before it.
        button.lit = false;
        button.Track(dc, sprites, p.x, p.y);
        EXPECT_EQ(button.lit, p.inside);
    }

    button.lit = false;
    button.Track(dc, sprites, 30, 25);
    EXPECT_EQ(Shown(20, 20), 0);
    EXPECT_EQ(Shown(59, 29), 0);
    // The picture is wiped while the button stays lit, so a redraw on the next move would show up.
    Wipe(button.window);
    button.Track(dc, sprites, 31, 26);
    EXPECT_EQ(Shown(30, 25), -1) << "staying inside draws nothing";

    // (-1, -1) lies outside the window and so counts as leaving it.
    button.Track(dc, sprites, -1, -1);
    EXPECT_FALSE(button.lit);
    EXPECT_EQ(Shown(20, 20), 1);
    Wipe(button.window);
    button.Track(dc, sprites, -1, -1);
    EXPECT_EQ(Shown(30, 25), -1) << "a second (-1, -1) draws nothing";
}

// Leaving the ellipse through the corner of its rectangle turns the button normal at once.
TEST_F(ButtonFixture, EllipticButtonFollowsTheEllipse) {
    SkinButton button;
    button.Init(kBand0, kBand1, Rect::FromInclusive(20, 20, 59, 29), true);
    DeviceContext dc(screen);
    // The ellipse is centred near (40, 25) with half axes 20 and 5. For (21, 21) the sum is
    // (19/20)² + (4/5)², about 1.54, which is over 1 and so outside.
    button.Track(dc, sprites, 21, 21);
    EXPECT_FALSE(button.lit) << "the corner is outside";
    EXPECT_EQ(Shown(40, 25), -1);
    button.Track(dc, sprites, 40, 25);
    EXPECT_TRUE(button.lit);
    EXPECT_EQ(Shown(21, 21), 0) << "the whole rectangle is painted";
    // Still within the rectangle but outside the ellipse, at about 1.45, so this counts as
    // leaving.
    button.Track(dc, sprites, 22, 21);
    EXPECT_FALSE(button.lit);
    EXPECT_EQ(Shown(40, 25), 1);
}

TEST(SkinStripButtonInit, FramesFollowTheFirstFrame) {
    SkinStripButton four;
    four.latched = true;
    // Rows are counted differently from columns: rows 65 to 96 become the span 64 to 96, while
    // columns 45 to 76 become 45 to 77. Each further frame starts 32 rows lower. The window
    // rectangle gets no such shift.
    four.Init(Rect::FromInclusive(45, 65, 76, 96), Rect::FromInclusive(10, 20, 41, 51),
              Layout::StripFrames::Four);
    EXPECT_EQ(four.hoverPart, (Rect{45, 64, 77, 96}));
    EXPECT_EQ(four.normalPart, (Rect{45, 96, 77, 128}));
    EXPECT_EQ(four.pressedPart, (Rect{45, 128, 77, 160}));
    EXPECT_EQ(four.latchedPart, (Rect{45, 160, 77, 192}));
    EXPECT_EQ(four.window, (Rect{10, 20, 42, 52}));
    EXPECT_TRUE(four.latched) << "Init leaves the state alone";

    SkinStripButton three;
    three.Init(Rect::FromInclusive(45, 65, 76, 96), Rect::FromInclusive(10, 20, 41, 51),
               Layout::StripFrames::Three);
    // With three frames there is no separate pressed picture: it shares the hover frame, and the
    // latched one moves up to third place.
    EXPECT_EQ(three.pressedPart, three.hoverPart);
    EXPECT_EQ(three.latchedPart, (Rect{45, 128, 77, 160}));
}

namespace {

// Bands are the frames of a strip whose first frame is rows 1 to 9 of the sheet.
class StripFixture : public ButtonFixture {
  protected:
    SkinStripButton button;
    void SetUp() override {
        // The base step clears the whole screen; the override would otherwise skip it.
        ButtonFixture::SetUp();
        button.ResetState();
        // Rows 1 to 10 become the span 0 to 10, so the four frames fall exactly on the four bands
        // of the sheet.
        button.Init(Rect::FromInclusive(0, 1, 39, 10), Rect::FromInclusive(20, 20, 59, 29),
                    Layout::StripFrames::Four);
    }
    // One Update on a wiped button; the band it drew, or -1 for none.
    int Step(int x, int y, StripUpdate how = {}) {
        // Wiping first makes the result show this Update alone. The flags are kept, so successive
        // steps act as one pointer movement.
        Wipe(button.window);
        DeviceContext dc(screen);
        button.Update(dc, sprites, x, y, how);
        return Shown(30, 25);
    }
};

// Band numbers match the frame order of a four-frame strip. With three frames, band 2 is the
// latched picture instead.
constexpr int kHover = 0, kNormal = 1, kPressed = 2, kLatched = 3, kNothing = -1;
constexpr int kIn = 30, kOut = 80;
constexpr StripUpdate kHeld{.held = true};
constexpr StripUpdate kForced{.force = true};

} // namespace

TEST_F(StripFixture, HoverThenHeldArmsButKeepsTheHoverPicture) {
    EXPECT_EQ(Step(kIn, 25), kHover);
    EXPECT_TRUE(button.lit);
    EXPECT_FALSE(button.armed);
    // The button is already lit, so holding sets armed without a redraw.
    EXPECT_EQ(Step(kIn, 25, kHeld), kNothing);
    EXPECT_TRUE(button.armed);
    button.lit = false; // the owner clears lit to show the pressed picture
    // Once lit is cleared, the same position counts as a new entry, and entering while held picks
    // the pressed picture.
    EXPECT_EQ(Step(kIn, 25, kHeld), kPressed);
}

TEST_F(StripFixture, EnteredHeldShowsPressedAndLeavingDisarms) {
    EXPECT_EQ(Step(kIn, 25, kHeld), kPressed);
    EXPECT_TRUE(button.armed);
    // Leaving clears both flags, even with the mouse button still held.
    EXPECT_EQ(Step(kOut, 25, kHeld), kNormal);
    EXPECT_FALSE(button.lit);
    EXPECT_FALSE(button.armed);
    EXPECT_EQ(Step(kOut, 25), kNothing);
    EXPECT_EQ(Step(60, 25), kNothing) << "right edge is exclusive";
    EXPECT_EQ(Step(59, 29), kHover);
}

TEST_F(StripFixture, LatchedButtonIgnoresThePointer) {
    button.latched = true;
    // Latched and unlit, it draws its latched picture even with the pointer outside, and sets lit.
    // That flag then stops the next two steps from drawing.
    EXPECT_EQ(Step(kOut, 25), kLatched);
    EXPECT_TRUE(button.lit);
    EXPECT_EQ(Step(kIn, 25, kHeld), kNothing);
    EXPECT_EQ(Step(kOut, 25), kNothing);
    EXPECT_FALSE(button.armed);

    // Quiet: follows the pointer in lit and armed, draws nothing.
    EXPECT_EQ(Step(kIn, 25, {.held = true, .quiet = true}), kNothing);
    EXPECT_TRUE(button.armed);
    // The button is still latched, yet a quiet update outside clears lit, which the plain update
    // above did not.
    EXPECT_EQ(Step(kOut, 25, {.quiet = true}), kNothing);
    EXPECT_FALSE(button.lit);
    EXPECT_FALSE(button.armed);
    EXPECT_EQ(Step(kIn, 25, {.quiet = true}), kNothing);
    EXPECT_TRUE(button.lit);
}

// The owner's reset: lit cleared, then (-1, -1) with force.
TEST_F(StripFixture, ForcedResetDrawsLatchedOrNormal) {
    // Without force, an unlit button with the pointer outside draws nothing.
    EXPECT_EQ(Step(-1, -1, kForced), kNormal)
        << "force draws the normal picture of an unlit button";
    button.latched = true;
    // Clearing lit is part of the reset: a latched button that is already lit does not draw again
    // in a plain update.
    button.lit = false;
    EXPECT_EQ(Step(-1, -1, kForced), kLatched);
    button.latched = false;
    button.lit = false;
    EXPECT_EQ(Step(-1, -1, kForced), kNormal);
    // When both options are set, quiet wins over force.
    EXPECT_EQ(Step(-1, -1, {.force = true, .quiet = true}), kNothing) << "quiet draws nothing";
}

TEST_F(StripFixture, ThreeFrameStripPressesWithTheHoverPicture) {
    // Init replaces the frames set up by the fixture and leaves the flags, which are still in
    // their reset state.
    button.Init(Rect::FromInclusive(0, 1, 39, 10), Rect::FromInclusive(20, 20, 59, 29),
                Layout::StripFrames::Three);
    EXPECT_EQ(Step(kIn, 25, kHeld), kHover);
    EXPECT_TRUE(button.armed);
    button.latched = true;
    // Drawing the hover picture set lit, and the latched picture would not appear while it stays
    // set.
    button.lit = false;
    EXPECT_EQ(Step(kOut, 25), kPressed) << "latched picture is the third frame";
}
