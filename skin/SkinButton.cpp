#include "skin/SkinButton.h"

#include "platform/Ellipse.h"
#include "skin/PaintSkinPart.h"

void SkinButton::Init(const Rect& litRect, const Rect& normalRect, const Rect& windowRect,
                      std::int32_t ellipticValue) {
    litPart = litRect;
    normalPart = normalRect;
    window = windowRect;
    elliptic = ellipticValue;
}

bool SkinButton::Contains(int x, int y) const {
    return elliptic == 1 ? PointInEllipse(window, x, y) : window.Contains(x, y);
}

void SkinButton::Track(DeviceContext& dc, const SkinDib& sprites, int x, int y) {
    const bool inside = Contains(x, y);
    if (inside && lit == 0) {
        PaintSkinPart(dc, window, sprites, litPart);
        lit = 1;
    } else if (!inside && lit == 1) {
        PaintSkinPart(dc, window, sprites, normalPart);
        lit = 0;
    }
}
