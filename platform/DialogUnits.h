#pragma once

#include "platform/Rect.h"

// Dialog units to pixels with base units 6 x 13 (the controls' font).
constexpr int DluToPixelX(int dlu) {
    return dlu * 6 / 4;
}
constexpr int DluToPixelY(int dlu) {
    return dlu * 13 / 8;
}

// A control placed at (x, y) with size (w, h), all in dialog units.
constexpr Rect DluRect(int x, int y, int w, int h) {
    return Rect{DluToPixelX(x), DluToPixelY(y), DluToPixelX(x + w), DluToPixelY(y + h)};
}
