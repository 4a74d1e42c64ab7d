#pragma once
// Dialog units to pixels with base units 6 x 13 (the controls' font).

constexpr int DluToPixelX(int dlu) {
    return dlu * 6 / 4;
}
constexpr int DluToPixelY(int dlu) {
    return dlu * 13 / 8;
}
