#pragma once

#include "layout/Rect.h"
#include "platform/DeviceContext.h"
#include "skin/SkinDib.h"

#include <cstdint>

// A picture button with a normal and a lit look, rectangular or elliptic.
struct SkinButton {
    Rect window;
    Rect litPart;
    Rect normalPart;
    std::int32_t elliptic = 0; // 1: the ellipse inscribed in `window`
    std::int32_t lit = 0;      // 1 while the lit picture is on screen

    void Init(const Rect& lit, const Rect& normal, const Rect& windowRect,
              std::int32_t ellipticValue);
    void ResetState() { lit = 0; }
    // Draws the lit or normal picture when the pointer has entered or left since the last
    // call. (-1, -1) means the pointer is over no button.
    void Track(DeviceContext& dc, const SkinDib& sprites, int x, int y);

    bool Contains(int x, int y) const;
};
