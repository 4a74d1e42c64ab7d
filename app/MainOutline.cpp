#include "app/MainOutline.h"

#include "app/LayoutRect.h"
#include "app/MainSkinLayout.h"
#include "platform/Ellipse.h"

#include <QPolygon>
#include <QRect>

namespace {

QRect ToQRect(const Layout::Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QRegion DragArea() {
    return EllipseRegion(ToRect(MainSkin::kDragEllipse))
        .united(ToQRect(MainSkin::kDragLimb))
        .united(ToQRect(MainSkin::kDragBar));
}

} // namespace

bool InMainDragArea(int x, int y) {
    // Same pixels as the outline's handle: the ellipse test agrees with its region.
    return PointInEllipse(ToRect(MainSkin::kDragEllipse), x, y) ||
           ToRect(MainSkin::kDragLimb).Contains(x, y) || ToRect(MainSkin::kDragBar).Contains(x, y);
}

QRegion MainOutline() {
    QPolygon body;
    for (const MainSkin::Point& corner : MainSkin::kOutlinePolygon)
        body << QPoint(corner.x, corner.y);
    return QRegion(body, Qt::OddEvenFill)
        .united(EllipseRegion(ToRect(MainSkin::kOutlineEllipse)))
        .united(DragArea());
}
