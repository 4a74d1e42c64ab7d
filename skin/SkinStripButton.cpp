#include "skin/SkinStripButton.h"

#include "layout/SkinLayout.h"
#include "skin/PaintSkinPart.h"

void SkinStripButton::Init(const Rect& firstFrame, const Rect& windowRect, std::int32_t layout) {
    auto frame = [&](int k) { return Layout::StackedFrame(firstFrame, k); };
    hoverPart = frame(0);
    normalPart = frame(1);
    if (layout == 1) {
        pressedPart = frame(0);
        latchedPart = frame(2);
    } else {
        pressedPart = frame(2);
        latchedPart = frame(3);
    }
    window = windowRect;
}

void SkinStripButton::Update(DeviceContext& dc, const SkinDib& sprites, int x, int y,
                             std::int32_t held, std::int32_t force, std::int32_t quiet) {
    // A latched button ignores the pointer.
    if (latched != 0 && quiet != 1) {
        if (lit != 0)
            return;
        PaintSkinPart(dc, window, sprites, latchedPart);
        lit = 1;
        return;
    }
    if (window.Contains(x, y)) {
        if (held == 1)
            armed = 1;
        if (lit != 0 || quiet != 0) {
            lit = 1;
            return;
        }
        PaintSkinPart(dc, window, sprites, held == 1 ? pressedPart : hoverPart);
        lit = 1;
        return;
    }
    if (lit != 1 && force != 1)
        return;
    if (quiet == 0)
        PaintSkinPart(dc, window, sprites, normalPart);
    lit = 0;
    armed = 0;
}
