/*
 * Builds the launcher's region from the skin's shapes and tells whether a point lies on its
 * handle.
 */
#include "app/MainOutline.h"

#include "layout/MainSkinLayout.h"
#include "platform/Ellipse.h"
#include "platform/QtGeometry.h"

#include <QPolygon>

namespace {

QRegion DragArea() {
    return EllipseRegion(MainSkin::kDragEllipse)
        .united(ToQRect(MainSkin::kDragLimb))
        .united(ToQRect(MainSkin::kDragBar));
}

} // namespace

bool InMainDragArea(int x, int y) {
    // Same pixels as the outline's handle: the ellipse test agrees with its region.
    return PointInEllipse(MainSkin::kDragEllipse, x, y) || MainSkin::kDragLimb.Contains(x, y) ||
           MainSkin::kDragBar.Contains(x, y);
}

QRegion MainOutline() {
    QPolygon body;
    for (const Point& corner : MainSkin::kOutlinePolygon)
        body << ToQPoint(corner);
    // The polygon and ellipse start at y 50, so without DragArea the bar at y 0 to 39 would be cut
    // away.
    return QRegion(body, Qt::OddEvenFill)
        .united(EllipseRegion(MainSkin::kOutlineEllipse))
        .united(DragArea());
}
