#include "skin/SkinButton.h"

#include "platform/Ellipse.h"
#include "skin/PaintSkinPart.h"

namespace {
Rect Exclusive(const Rect& r) {
    return Rect{r.left, r.top, r.right + 1, r.bottom + 1};
}
} // namespace

void SkinButton::Init(const Rect& litRect, const Rect& normalRect, const Rect& windowRect,
                      std::int32_t ellipticValue) {
    litPart = Exclusive(litRect);
    normalPart = Exclusive(normalRect);
    window = Exclusive(windowRect);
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
