#pragma once
// The skin tables' rectangles as the platform's, both with exclusive right and bottom.

#include "platform/Rect.h"
#include "res/SkinLayout.h"

inline Rect ToRect(const Layout::Rect& r) {
    return Rect{r.left, r.top, r.right, r.bottom};
}
