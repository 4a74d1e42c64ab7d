#pragma once

#include "res/SkinLayout.h"

// The launcher's skin: window size, its three elliptic buttons, title strip, drag area and
// outline. Buttons are listed as their initialisers take them (inclusive right and bottom);
// everything else is exclusive.
namespace MainSkin {

inline constexpr const char* kBackgroundFile = "MAINBACK.BMP";
inline constexpr const char* kBarsFile = "MAINBARS.BMP";

inline constexpr int kWidth = 350;
inline constexpr int kHeight = 200;
inline constexpr int kBarsWidth = 512;
inline constexpr int kBarsHeight = 152;

// Two records per button share the window rectangle and normal picture: the hover record
// lights its hover picture, the pressed record its pressed picture.
enum ButtonIndex {
    Button1Hover,
    Button1Pressed,
    Button2Hover,
    Button2Pressed,
    Button3Hover,
    Button3Pressed,
    ButtonCount
};

inline constexpr Layout::Button kButtons[ButtonCount] = {
    {"left (solver), hover", {40, 70, 129, 119}, {0, 0, 89, 49}, {0, 50, 89, 99}, true},
    {"left (solver), pressed", {40, 70, 129, 119}, {0, 100, 89, 149}, {0, 50, 89, 99}, true},
    {"right, hover", {144, 74, 233, 123}, {90, 0, 179, 49}, {90, 50, 179, 99}, true},
    {"right, pressed", {144, 74, 233, 123}, {90, 100, 179, 149}, {90, 50, 179, 99}, true},
    {"bottom (fitting), hover", {84, 135, 173, 184}, {180, 0, 269, 49}, {180, 50, 269, 99}, true},
    {"bottom (fitting), pressed",
     {84, 135, 173, 184},
     {180, 100, 269, 149},
     {180, 50, 269, 99},
     true},
};

// Title strip: one destination, two sources in the sprite sheet.
inline constexpr Layout::Rect kTitleStrip{50, 0, 290, 70};
inline constexpr Layout::Rect kTitleActive{270, 0, 510, 70};
inline constexpr Layout::Rect kTitleInactive{270, 71, 510, 141};

// Drag area: the ellipse inscribed in the first rectangle and the two rectangles.
inline constexpr Layout::Rect kDragEllipse{250, 0, 290, 40};
inline constexpr Layout::Rect kDragLimb{250, 20, 290, 70};
inline constexpr Layout::Rect kDragBar{50, 0, 270, 40};

// Outline: this polygon (even-odd fill), the ellipse inscribed in kOutlineEllipse and the drag
// area.
struct Point {
    int x;
    int y;
};
inline constexpr Point kOutlinePolygon[] = {{50, 50},   {240, 50}, {240, 80}, {300, 80},
                                            {300, 50},  {325, 50}, {350, 75}, {350, 150},
                                            {300, 200}, {0, 200},  {0, 100}};
inline constexpr Layout::Rect kOutlineEllipse{300, 50, 350, 100};

} // namespace MainSkin
