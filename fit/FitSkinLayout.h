#pragma once

#include "res/SkinLayout.h"

// The curve-fitting window's skin: title strip, picture buttons, strip buttons, control boxes
// and regions. Buttons are listed as their initialisers take them (inclusive right and bottom);
// everything else is exclusive.
namespace FitSkin {

inline constexpr const char* kBackgroundFile = "IMBACK.BMP";
inline constexpr const char* kBarsFile = "IMBARS.BMP";

inline constexpr int kWidth = 600;
inline constexpr int kHeight = 400;
inline constexpr int kBarsWidth = 324;
inline constexpr int kBarsHeight = 320;

// The window is always active: one title strip, painted at kTitleStrip from kTitleSource.
inline constexpr Layout::Rect kTitleStrip{0, 0, 299, 15};
inline constexpr Layout::Rect kTitleSource{0, 0, 299, 15};

enum ButtonIndex {
    AboutButton,
    HideButton,
    ThirdTitleButton,
    CloseButton,
    RunPress,
    RunHover,
    ResetViewPress,
    ResetViewHover,
    ButtonCount
};

inline constexpr Layout::Button kButtons[ButtonCount] = {
    {"about", {6, 3, 14, 11}, {0, 64, 8, 72}, {0, 73, 8, 81}, false},
    {"hide", {269, 3, 277, 11}, {9, 64, 17, 72}, {9, 73, 17, 81}, false},
    {"third title button", {279, 3, 287, 11}, {18, 64, 26, 72}, {18, 73, 26, 81}, false},
    {"close", {289, 3, 297, 11}, {27, 64, 35, 72}, {27, 73, 35, 81}, false},
    {"run, press", {107, 160, 186, 184}, {231, 210, 310, 234}, {231, 185, 310, 209}, false},
    {"run, hover", {107, 160, 186, 184}, {231, 160, 310, 184}, {231, 185, 310, 209}, false},
    {"reset view, press", {350, 10, 394, 32}, {0, 128, 44, 150}, {0, 105, 44, 127}, false},
    {"reset view, hover", {350, 10, 394, 32}, {0, 82, 44, 104}, {0, 105, 44, 127}, false},
};

enum StripIndex {
    RewriteStrip,
    GaussStrip,
    GaussJordanStrip,
    InverseStrip,
    LineStrip,
    RegressionStrip,
    LagrangeStrip,
    PanStrip,
    ZoomStrip,
    PointStrip,
    StripCount
};

// Methods 1 to 7 in order, then the three plot tools.
inline constexpr Layout::Strip kStrips[StripCount] = {
    {"Reescribir", {141, 65, 230, 80}, {40, 66, 129, 81}, 1},
    {"Gauss", {141, 113, 230, 128}, {40, 82, 129, 97}, 1},
    {"Gauss-Jordan", {141, 161, 230, 176}, {40, 99, 129, 114}, 1},
    {"Inversa", {231, 65, 320, 80}, {39, 115, 128, 130}, 1},
    {"Recta (mín. cuadrados)", {231, 113, 320, 128}, {173, 65, 262, 80}, 1},
    {"Regresión", {0, 224, 135, 239}, {150, 82, 285, 97}, 1},
    {"Lagrange", {0, 272, 135, 287}, {149, 98, 284, 113}, 1},
    {"pan", {45, 65, 76, 96}, {307, 20, 338, 51}, 0},
    {"zoom", {77, 65, 108, 96}, {307, 52, 338, 83}, 0},
    {"point", {109, 65, 140, 96}, {307, 84, 338, 115}, 0},
};

// Controls placed over the background's wells, by control id. The cell editor (1002) moves
// over the grid and has no well of its own.
inline constexpr Layout::ControlBox kControls[] = {
    {"grid", 1025, Layout::FromDialogUnits(17, 136, 166, 99)},
    {"pointer x", 1009, Layout::FromDialogUnits(290, 7, 50, 12)},
    {"pointer f(x)", 1010, Layout::FromDialogUnits(340, 7, 50, 12)},
    {"degree", 1004, Layout::FromDialogUnits(111, 78, 56, 12)},
};

inline constexpr Layout::Rect kPlotArea{340, 40, 589, 189};

} // namespace FitSkin
