#pragma once

#include "layout/Rect.h"
#include "platform/DeviceContext.h"
#include "skin/SkinDib.h"

// A picture button with a normal and a lit look, rectangular or elliptic.
struct SkinButton {
    Rect window;
    Rect litPart;
    Rect normalPart;
    bool elliptic = false; // the ellipse inscribed in `window` is the button
    bool lit = false;      // the lit picture is on screen

    void Init(const Rect& lit, const Rect& normal, const Rect& windowRect, bool ellipticShape);
    void ResetState() { lit = false; }
    // Draws the lit or normal picture when the pointer has entered or left since the last
    // call. (-1, -1) means the pointer is over no button.
    void Track(DeviceContext& dc, const SkinDib& sprites, int x, int y);

    bool Contains(int x, int y) const;
};
