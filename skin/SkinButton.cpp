/*
 * Hit-tests a picture button and repaints it only when the pointer crosses its edge, with `lit`
 * remembering which side it was on.
 */
#include "skin/SkinButton.h"

#include "platform/Ellipse.h"
#include "skin/PaintSkinPart.h"

void SkinButton::Init(const Rect& litRect, const Rect& normalRect, const Rect& windowRect,
                      bool ellipticShape) {
    litPart = litRect;
    normalPart = normalRect;
    window = windowRect;
    elliptic = ellipticShape;
}

bool SkinButton::Contains(int x, int y) const {
    return elliptic ? PointInEllipse(window, x, y) : window.Contains(x, y);
}

// With `lit` false, a pointer outside draws nothing: after ResetState the normal picture is taken
// to be on screen already.
void SkinButton::Track(DeviceContext& dc, const SkinDib& sprites, int x, int y) {
    const bool inside = Contains(x, y);
    if (inside && !lit) {
        PaintSkinPart(dc, window, sprites, litPart);
        lit = true;
    } else if (!inside && lit) {
        PaintSkinPart(dc, window, sprites, normalPart);
        lit = false;
    }
}
