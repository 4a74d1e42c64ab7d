#pragma once
// Cutting a segment of the plot to the part that lies in a rectangle of plot values, so that an
// iterate far out of view is drawn up to the edge along its own line, never wrapped. No Qt.

#include <optional>

struct ValuePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const ValuePoint&, const ValuePoint&) = default;
};

struct ValueSegment {
    ValuePoint from;
    ValuePoint to;
    friend bool operator==(const ValueSegment&, const ValueSegment&) = default;
};

// A rectangle of plot values, edges included; left <= right and bottom <= top.
struct ValueRect {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

bool IsFinite(ValuePoint p);

// The part of the segment inside the rectangle (Liang-Barsky), in the segment's direction;
// none when no part of it is inside or when a coordinate is not finite.
std::optional<ValueSegment> ClipSegment(const ValueSegment& segment, const ValueRect& rect);
