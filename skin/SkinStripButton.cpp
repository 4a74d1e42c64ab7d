/*
 * Picks which of a strip's four frames to draw as the pointer moves. Update settles the latched
 * case first, then the pointer inside, then outside; `lit` stops repeated calls from drawing the
 * same look again.
 */
#include "skin/SkinStripButton.h"

#include "skin/PaintSkinPart.h"

void SkinStripButton::Init(const Rect& firstFrame, const Rect& windowRect,
                           Layout::StripFrames frames) {
    const Layout::Strip strip{"", firstFrame, windowRect, frames};
    hoverPart = Layout::StripHover(strip);
    normalPart = Layout::StripNormal(strip);
    pressedPart = Layout::StripPressed(strip);
    latchedPart = Layout::StripLatched(strip);
    window = windowRect;
}

void SkinStripButton::Update(DeviceContext& dc, const SkinDib& sprites, int x, int y,
                             StripUpdate how) {
    // A latched button ignores the pointer.
    if (latched && !how.quiet) {
        if (lit)
            return;
        PaintSkinPart(dc, window, sprites, latchedPart);
        lit = true;
        return;
    }
    if (window.Contains(x, y)) {
        // Arming comes before the `lit` check, so a press on an already lit button still arms it
        // although nothing is redrawn.
        if (how.held)
            armed = true;
        if (lit || how.quiet) {
            lit = true;
            return;
        }
        PaintSkinPart(dc, window, sprites, how.held ? pressedPart : hoverPart);
        lit = true;
        return;
    }
    if (!lit && !how.force)
        return;
    if (!how.quiet)
        PaintSkinPart(dc, window, sprites, normalPart);
    // Leaving disarms on quiet calls too, so coming back without the button held does not leave it
    // armed.
    lit = false;
    armed = false;
}
