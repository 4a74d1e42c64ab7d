#pragma once

#include "res/SkinLayout.h"

// The solver window's skin: shapes, title strips, picture buttons, strip buttons, control boxes
// and regions. Buttons are listed as their initialisers take them (inclusive right and bottom);
// everything else is exclusive.
namespace SolverSkin {

inline constexpr const char* kBackgroundFile = "BACK.BMP";
inline constexpr const char* kBarsFile = "BARS.BMP";

inline constexpr int kWidth = 600; // expanded
inline constexpr int kHeight = 400;
inline constexpr int kCollapsedWidth = 300;
inline constexpr int kCollapsedHeight = 200;
inline constexpr int kRolledHeight = 15;
inline constexpr int kBarsWidth = 324;
inline constexpr int kBarsHeight = 236;

// Title strip: painted at kTitleStrip from the sheet rows r to r + 15.
inline constexpr Layout::Rect kTitleStrip{0, 0, 299, 15};
inline constexpr int kTitleActiveRow = 0;
inline constexpr int kTitleInactiveRow = 16;
inline constexpr int kTitleRolledActiveRow = 32;
inline constexpr int kTitleRolledInactiveRow = 48;
constexpr Layout::Rect TitleSource(int row) {
    return {0, row, 299, row + 15};
}

enum ButtonIndex {
    AboutButton,
    HideButton,
    RollButton,
    CloseButton,
    SolvePress,
    SolveHover,
    ResetViewPress,
    ResetViewHover,
    ButtonCount
};

inline constexpr Layout::Button kButtons[ButtonCount] = {
    {"about", {6, 3, 14, 11}, {0, 64, 8, 72}, {0, 73, 8, 81}, false},
    {"hide", {269, 3, 277, 11}, {9, 64, 17, 72}, {9, 73, 17, 81}, false},
    {"roll", {279, 3, 287, 11}, {18, 64, 26, 72}, {18, 73, 26, 81}, false},
    {"close", {289, 3, 297, 11}, {27, 64, 35, 72}, {27, 73, 35, 81}, false},
    {"solve, press", {189, 121, 268, 145}, {231, 210, 310, 234}, {231, 185, 310, 209}, false},
    {"solve, hover", {189, 121, 268, 145}, {231, 160, 310, 184}, {231, 185, 310, 209}, false},
    {"reset view, press", {350, 10, 394, 32}, {0, 128, 44, 150}, {0, 105, 44, 127}, false},
    {"reset view, hover", {350, 10, 394, 32}, {0, 82, 44, 104}, {0, 105, 44, 127}, false},
};

// While rolled up, the Roll button's pictures are this far to the right (the "roll down" look).
inline constexpr int kRolledPictureShift = 18;

enum StripIndex {
    NewtonStrip,
    SecantStrip,
    BisectionStrip,
    FixedPointStrip,
    FalsePositionStrip,
    ExpandStrip,
    PanStrip,
    ZoomStrip,
    IntervalStrip,
    StripCount
};

inline constexpr Layout::Strip kStrips[StripCount] = {
    {"Newton-Raphson", {141, 65, 230, 80}, {188, 35, 277, 50}, 1},
    {"Secante", {141, 113, 230, 128}, {188, 51, 277, 66}, 1},
    {"Bisección", {141, 161, 230, 176}, {188, 67, 277, 82}, 1},
    {"Punto fijo", {231, 65, 320, 80}, {188, 83, 277, 98}, 1},
    {"Regla falsa", {231, 113, 320, 128}, {188, 99, 277, 114}, 1},
    {"expand", {0, 152, 23, 175}, {273, 171, 296, 194}, 1},
    {"pan", {45, 65, 76, 96}, {307, 20, 338, 51}, 0},
    {"zoom", {77, 65, 108, 96}, {307, 52, 338, 83}, 0},
    {"interval", {109, 65, 140, 96}, {307, 84, 338, 115}, 0},
};

// Controls placed over the background's wells, by control id.
inline constexpr Layout::ControlBox kControls[] = {
    {"function", 1002, Layout::FromDialogUnits(13, 31, 101, 12)},
    {"report", 1005, Layout::FromDialogUnits(221, 135, 166, 99)},
    {"root", 1004, Layout::FromDialogUnits(13, 60, 101, 12)},
    {"first limit", 1006, Layout::FromDialogUnits(7, 104, 50, 12)},
    {"second limit", 1007, Layout::FromDialogUnits(67, 104, 50, 12)},
    {"tolerance", 1008, Layout::FromDialogUnits(125, 104, 50, 12)},
    {"pointer x", 1009, Layout::FromDialogUnits(290, 7, 50, 12)},
    {"pointer f(x)", 1010, Layout::FromDialogUnits(340, 7, 50, 12)},
};

// Areas the window draws into itself; the background leaves them black.
inline constexpr Layout::Rect kValidityBar{18, 70, 175, 77};
inline constexpr Layout::Rect kPlotArea{340, 40, 589, 189};
inline constexpr Layout::Rect kFormulaPanel{0, 200, 300, 400};

} // namespace SolverSkin
