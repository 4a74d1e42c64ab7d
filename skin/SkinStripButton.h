#pragma once

#include "layout/Rect.h"
#include "platform/DeviceContext.h"
#include "skin/SkinDib.h"

#include <cstdint>

// A picture button cut from a vertical strip of equal frames (hover, normal, pressed,
// latched), with a latched state set by its owner and an armed state set by the pointer.
struct SkinStripButton {
    Rect window;
    Rect hoverPart;
    Rect normalPart;
    std::int32_t latched = 0;
    std::int32_t lit = 0;
    std::int32_t armed = 0;
    Rect pressedPart;
    Rect latchedPart;

    // The strip's first frame and the window rectangle; layout 1 is a three-frame strip.
    void Init(const Rect& firstFrame, const Rect& windowRect, std::int32_t layout);
    void ResetState() { latched = lit = armed = 0; }
    void Update(DeviceContext& dc, const SkinDib& sprites, int x, int y, std::int32_t held,
                std::int32_t force, std::int32_t quiet);
};
