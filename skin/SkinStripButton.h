#pragma once

#include "layout/Rect.h"
#include "layout/SkinLayout.h"
#include "platform/DeviceContext.h"
#include "skin/SkinDib.h"

// How one SkinStripButton::Update reads the pointer.
struct StripUpdate {
    bool held = false;  // the left button is down: inside, the button arms and shows pressed
    bool force = false; // outside, draw the normal look even when the button is not lit
    bool quiet = false; // track lit and armed as if not latched, and draw nothing
};

// A picture button cut from a vertical strip of equal frames (hover, normal, pressed,
// latched), with a latched state set by its owner and an armed state set by the pointer.
struct SkinStripButton {
    Rect window;
    Rect hoverPart;
    Rect normalPart;
    bool latched = false;
    bool lit = false;
    bool armed = false;
    Rect pressedPart;
    Rect latchedPart;

    void Init(const Rect& firstFrame, const Rect& windowRect, Layout::StripFrames frames);
    void ResetState() { latched = lit = armed = false; }
    // The pointer at (x, y); (-1, -1) is over no button.
    void Update(DeviceContext& dc, const SkinDib& sprites, int x, int y, StripUpdate how = {});
};
