#pragma once

#include "platform/DialogUnits.h"

#include <QWidget>

// Puts a control at (x, y) with size (w, h), all given in dialog units.
inline void PlaceInDialogUnits(QWidget& control, int x, int y, int w, int h) {
    const Rect r = DluRect(x, y, w, h);
    control.setGeometry(r.left, r.top, r.Width(), r.Height());
}
