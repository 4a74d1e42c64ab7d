#pragma once

#include "layout/Point.h"
#include "layout/Rect.h"
#include "layout/SkinLayout.h"

// The launcher's skin: window size, its three elliptic buttons, title strip, drag area and
// outline. Buttons are listed inclusive, as the skin numbers are; everything else exclusive.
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
    {"left (solver), hover", Rect::FromInclusive(40, 70, 129, 119),
     Rect::FromInclusive(0, 0, 89, 49), Rect::FromInclusive(0, 50, 89, 99), true},
    {"left (solver), pressed", Rect::FromInclusive(40, 70, 129, 119),
     Rect::FromInclusive(0, 100, 89, 149), Rect::FromInclusive(0, 50, 89, 99), true},
    {"right, hover", Rect::FromInclusive(144, 74, 233, 123), Rect::FromInclusive(90, 0, 179, 49),
     Rect::FromInclusive(90, 50, 179, 99), true},
    {"right, pressed", Rect::FromInclusive(144, 74, 233, 123),
     Rect::FromInclusive(90, 100, 179, 149), Rect::FromInclusive(90, 50, 179, 99), true},
    {"bottom (fitting), hover", Rect::FromInclusive(84, 135, 173, 184),
     Rect::FromInclusive(180, 0, 269, 49), Rect::FromInclusive(180, 50, 269, 99), true},
    {"bottom (fitting), pressed", Rect::FromInclusive(84, 135, 173, 184),
     Rect::FromInclusive(180, 100, 269, 149), Rect::FromInclusive(180, 50, 269, 99), true},
};

// Title strip: one destination, two sources in the sprite sheet.
inline constexpr Rect kTitleStrip = Rect::FromExclusive(50, 0, 290, 70);
inline constexpr Rect kTitleActive = Rect::FromExclusive(270, 0, 510, 70);
inline constexpr Rect kTitleInactive = Rect::FromExclusive(270, 71, 510, 141);

// Drag area: the ellipse inscribed in the first rectangle and the two rectangles.
inline constexpr Rect kDragEllipse = Rect::FromExclusive(250, 0, 290, 40);
inline constexpr Rect kDragLimb = Rect::FromExclusive(250, 20, 290, 70);
inline constexpr Rect kDragBar = Rect::FromExclusive(50, 0, 270, 40);

// Outline: this polygon (even-odd fill), the ellipse inscribed in kOutlineEllipse and the drag
// area.
inline constexpr Point kOutlinePolygon[] = {{50, 50},   {240, 50}, {240, 80}, {300, 80},
                                            {300, 50},  {325, 50}, {350, 75}, {350, 150},
                                            {300, 200}, {0, 200},  {0, 100}};
inline constexpr Rect kOutlineEllipse = Rect::FromExclusive(300, 50, 350, 100);

} // namespace MainSkin
