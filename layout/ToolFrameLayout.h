#pragma once

// The frame the solver and the curve-fitting window share: the title strip with its four
// buttons and drag area, the plot area with its Reset view key, three tool strips and two
// pointer readouts. Both windows' tables take these entries; buttons and strips are listed
// inclusive, as the skin numbers are, everything else exclusive.

#include "layout/Rect.h"
#include "layout/SkinLayout.h"

namespace ToolFrame {

// The title strip: columns 0 to 299 and rows 0 to 15 of the window.
inline constexpr Rect kTitleStrip = Rect::FromExclusive(0, 0, 300, 16);
// Sprite sheet rows where the strip's looks start; each look is a strip-sized picture at the
// sheet's left edge. The fitting window is always active and never rolled up, so its sheet
// holds only the first.
inline constexpr int kTitleActiveRow = 0;
inline constexpr int kTitleInactiveRow = 16;
inline constexpr int kTitleRolledActiveRow = 32;
inline constexpr int kTitleRolledInactiveRow = 48;
constexpr Rect TitleSource(int row) {
    return kTitleStrip.Offset(0, row);
}
// The skin files draw each look one column and one row short of the strip; the strip's last
// column and row show the sheet's black there.
inline constexpr Rect kTitleLook = Rect::FromExclusive(
    kTitleStrip.left, kTitleStrip.top, kTitleStrip.right - 1, kTitleStrip.bottom - 1);

// A press on these columns of the strip drags the window; outside them lie the strip's buttons.
inline constexpr Rect kTitleDragArea = Rect::FromInclusive(15, 0, 268, 15);
// The drag pointer is shown over a slightly narrower band.
inline constexpr Rect kTitleDragPointerBand = Rect::FromInclusive(17, 0, 268, 15);

// The title strip's buttons, left to right. The third rolls the solver up; the fitting window
// shows it without a task.
inline constexpr Layout::Button kAboutButton{"about", Rect::FromInclusive(6, 3, 14, 11),
                                             Rect::FromInclusive(0, 64, 8, 72),
                                             Rect::FromInclusive(0, 73, 8, 81), false};
inline constexpr Layout::Button kHideButton{"hide", Rect::FromInclusive(269, 3, 277, 11),
                                            Rect::FromInclusive(9, 64, 17, 72),
                                            Rect::FromInclusive(9, 73, 17, 81), false};
inline constexpr Layout::Button kThirdTitleButton{
    "third title button", Rect::FromInclusive(279, 3, 287, 11), Rect::FromInclusive(18, 64, 26, 72),
    Rect::FromInclusive(18, 73, 26, 81), false};
inline constexpr Layout::Button kCloseButton{"close", Rect::FromInclusive(289, 3, 297, 11),
                                             Rect::FromInclusive(27, 64, 35, 72),
                                             Rect::FromInclusive(27, 73, 35, 81), false};
inline constexpr Layout::Button kTitleButtons[] = {kAboutButton, kHideButton, kThirdTitleButton,
                                                   kCloseButton};

// The plot area, its frame included.
inline constexpr Rect kPlotArea = Rect::FromExclusive(340, 40, 589, 189);

// Reset view: a press record and a hover record on one rectangle.
inline constexpr Layout::Button kResetViewPress{
    "reset view, press", Rect::FromInclusive(350, 10, 394, 32),
    Rect::FromInclusive(0, 128, 44, 150), Rect::FromInclusive(0, 105, 44, 127), false};
inline constexpr Layout::Button kResetViewHover{
    "reset view, hover", Rect::FromInclusive(350, 10, 394, 32), Rect::FromInclusive(0, 82, 44, 104),
    Rect::FromInclusive(0, 105, 44, 127), false};

// The window's action key (Solve, Run): a press record and a hover record on one rectangle,
// with the same pictures in both windows.
constexpr Layout::Button ActionKeyPress(const char* name, Rect window) {
    return {name, window, Rect::FromInclusive(231, 210, 310, 234),
            Rect::FromInclusive(231, 185, 310, 209), false};
}
constexpr Layout::Button ActionKeyHover(const char* name, Rect window) {
    return {name, window, Rect::FromInclusive(231, 160, 310, 184),
            Rect::FromInclusive(231, 185, 310, 209), false};
}

// The plot tools: pan, zoom, and the window's own third tool (the solver's interval, the
// fitting window's point).
inline constexpr Layout::Strip kPanStrip{"pan", Rect::FromInclusive(45, 65, 76, 96),
                                         Rect::FromInclusive(307, 20, 338, 51),
                                         Layout::StripFrames::Four};
inline constexpr Layout::Strip kZoomStrip{"zoom", Rect::FromInclusive(77, 65, 108, 96),
                                          Rect::FromInclusive(307, 52, 338, 83),
                                          Layout::StripFrames::Four};
inline constexpr Layout::Strip kThirdToolStrip{
    "interval or point", Rect::FromInclusive(109, 65, 140, 96),
    Rect::FromInclusive(307, 84, 338, 115), Layout::StripFrames::Four};

// The pointer readouts above the plot: their control ids and boxes.
inline constexpr int kPointerXControl = 1009;
inline constexpr int kPointerYControl = 1010;
inline constexpr Layout::ControlBox kPointerXBox{"pointer x", kPointerXControl,
                                                 Rect::FromDialogUnits(290, 7, 50, 12)};
inline constexpr Layout::ControlBox kPointerYBox{"pointer f(x)", kPointerYControl,
                                                 Rect::FromDialogUnits(340, 7, 50, 12)};

} // namespace ToolFrame
