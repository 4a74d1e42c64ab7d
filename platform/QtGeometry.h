#pragma once
// The layout's rectangle, point and size as Qt's and back. Qt's QRect keeps a width and height
// and its right() and bottom() are the last column and row inside, so every conversion between
// the two lives here.

#include "layout/Point.h"
#include "layout/Rect.h"
#include "layout/Size.h"

#include <QPoint>
#include <QRect>
#include <QSize>

inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}
inline Rect FromQRect(const QRect& r) {
    return Rect::FromExclusive(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

inline QPoint ToQPoint(Point p) {
    return QPoint(p.x, p.y);
}
inline Point FromQPoint(const QPoint& p) {
    return Point{p.x(), p.y()};
}

inline QSize ToQSize(Size s) {
    return QSize(s.width, s.height);
}
inline Size FromQSize(const QSize& s) {
    return Size{s.width(), s.height()};
}
