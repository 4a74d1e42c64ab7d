#include "methods/SegmentClip.h"

#include <cmath>

namespace {

// Narrows [t0, t1] by one edge: p is the segment's pull toward the edge's outside, q the room
// left on the inside at the start. False when nothing is left.
bool NarrowByEdge(double p, double q, double& t0, double& t1) {
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > t1)
            return false;
        if (t > t0)
            t0 = t;
    } else {
        if (t < t0)
            return false;
        if (t < t1)
            t1 = t;
    }
    return true;
}

std::optional<ValueSegment> ClipFinite(const ValueSegment& s, const ValueRect& r) {
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    double t0 = 0;
    double t1 = 1;
    if (!NarrowByEdge(-dx, s.from.x - r.left, t0, t1) ||
        !NarrowByEdge(dx, r.right - s.from.x, t0, t1) ||
        !NarrowByEdge(-dy, s.from.y - r.bottom, t0, t1) ||
        !NarrowByEdge(dy, r.top - s.from.y, t0, t1))
        return std::nullopt;
    ValueSegment cut;
    cut.from = t0 == 0 ? s.from : ValuePoint{s.from.x + t0 * dx, s.from.y + t0 * dy};
    cut.to = t1 == 1 ? s.to : ValuePoint{s.from.x + t1 * dx, s.from.y + t1 * dy};
    return cut;
}

ValuePoint Halved(ValuePoint p) {
    return {p.x / 2, p.y / 2};
}

} // namespace

bool IsFinite(ValuePoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

std::optional<ValueSegment> ClipSegment(const ValueSegment& segment, const ValueRect& rect) {
    if (!IsFinite(segment.from) || !IsFinite(segment.to))
        return std::nullopt;
    // Ends near both limits of a double differ by more than a double holds; the cut is the
    // same at half the scale, and halving is exact.
    if (!std::isfinite(segment.to.x - segment.from.x) ||
        !std::isfinite(segment.to.y - segment.from.y)) {
        const ValueRect half{rect.left / 2, rect.right / 2, rect.bottom / 2, rect.top / 2};
        std::optional<ValueSegment> cut =
            ClipFinite({Halved(segment.from), Halved(segment.to)}, half);
        if (!cut)
            return std::nullopt;
        return ValueSegment{{cut->from.x * 2, cut->from.y * 2}, {cut->to.x * 2, cut->to.y * 2}};
    }
    return ClipFinite(segment, rect);
}
