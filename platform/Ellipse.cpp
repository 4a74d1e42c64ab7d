#include "platform/Ellipse.h"

#include <cstdint>

// Pixel centre (x + 1/2, y + 1/2) inside the ellipse with centre (cx, cy) and half axes (a, b),
// in integers: scaled by 2 on both axes, ((2x+1 - 2cx) / 2a)^2 + ((2y+1 - 2cy) / 2b)^2 < 1.
bool PointInEllipse(const Rect& bounds, int x, int y) {
    if (bounds.IsEmpty() || !bounds.Contains(x, y))
        return false;
    const std::int64_t w = bounds.Width(), h = bounds.Height();
    const std::int64_t u = 2 * (static_cast<std::int64_t>(x) - bounds.left) + 1 - w;
    const std::int64_t v = 2 * (static_cast<std::int64_t>(y) - bounds.top) + 1 - h;
    return u * u * h * h + v * v * w * w < w * w * h * h;
}

QRegion EllipseRegion(const Rect& bounds) {
    QRegion region;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        int left = bounds.left;
        while (left < bounds.right && !PointInEllipse(bounds, left, y))
            ++left;
        if (left == bounds.right)
            continue;
        // The row's span is symmetric about the centre.
        const int right = bounds.right - (left - bounds.left);
        region += QRect(left, y, right - left, 1);
    }
    return region;
}
