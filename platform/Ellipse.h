#pragma once

#include "layout/Rect.h"

#include <QRegion>

// The ellipse inscribed in a rectangle, as pixels: a pixel belongs to it when its centre lies
// inside. The hit test and the region agree pixel for pixel.
bool PointInEllipse(const Rect& bounds, int x, int y);
QRegion EllipseRegion(const Rect& bounds);
