#pragma once

#include "layout/Rect.h"
#include "layout/SkinLayout.h"
#include "layout/ToolFrameLayout.h"

// Control ids of the solver window, as its table places them and the window looks them up.
enum SolverControl : int {
    IDC_FUNCTION = 1002,
    IDC_ROOT = 1004,
    IDC_REPORT = 1005,
    IDC_FIRST_LIMIT = 1006,
    IDC_SECOND_LIMIT = 1007,
    IDC_TOLERANCE = 1008,
    IDC_POINTER_X = ToolFrame::kPointerXControl,
    IDC_POINTER_Y = ToolFrame::kPointerYControl,
};

// The solver window's skin: shapes, picture buttons, strip buttons, control boxes and regions.
// The title strip, its buttons, the plot tools, readouts and plot area are the tool frame's
// (layout/ToolFrameLayout.h). Buttons and strips are listed inclusive, as the skin numbers are;
// everything else exclusive.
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
    ToolFrame::kAboutButton,
    ToolFrame::kHideButton,
    ToolFrame::kThirdTitleButton,
    ToolFrame::kCloseButton,
    ToolFrame::ActionKeyPress("solve, press", Rect::FromInclusive(189, 121, 268, 145)),
    ToolFrame::ActionKeyHover("solve, hover", Rect::FromInclusive(189, 121, 268, 145)),
    ToolFrame::kResetViewPress,
    ToolFrame::kResetViewHover,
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
    {"Newton-Raphson", Rect::FromInclusive(141, 65, 230, 80), Rect::FromInclusive(188, 35, 277, 50),
     Layout::StripFrames::Three},
    {"Secante", Rect::FromInclusive(141, 113, 230, 128), Rect::FromInclusive(188, 51, 277, 66),
     Layout::StripFrames::Three},
    {"Bisección", Rect::FromInclusive(141, 161, 230, 176), Rect::FromInclusive(188, 67, 277, 82),
     Layout::StripFrames::Three},
    {"Punto fijo", Rect::FromInclusive(231, 65, 320, 80), Rect::FromInclusive(188, 83, 277, 98),
     Layout::StripFrames::Three},
    {"Regla falsa", Rect::FromInclusive(231, 113, 320, 128), Rect::FromInclusive(188, 99, 277, 114),
     Layout::StripFrames::Three},
    {"expand", Rect::FromInclusive(0, 152, 23, 175), Rect::FromInclusive(273, 171, 296, 194),
     Layout::StripFrames::Three},
    ToolFrame::kPanStrip,
    ToolFrame::kZoomStrip,
    ToolFrame::kThirdToolStrip,
};

// Controls placed over the background's wells.
inline constexpr Layout::ControlBox kControls[] = {
    {"function", IDC_FUNCTION, Rect::FromDialogUnits(13, 31, 101, 12)},
    {"report", IDC_REPORT, Rect::FromDialogUnits(221, 135, 166, 99)},
    {"root", IDC_ROOT, Rect::FromDialogUnits(13, 60, 101, 12)},
    {"first limit", IDC_FIRST_LIMIT, Rect::FromDialogUnits(7, 104, 50, 12)},
    {"second limit", IDC_SECOND_LIMIT, Rect::FromDialogUnits(67, 104, 50, 12)},
    {"tolerance", IDC_TOLERANCE, Rect::FromDialogUnits(125, 104, 50, 12)},
    ToolFrame::kPointerXBox,
    ToolFrame::kPointerYBox,
};

// Areas the window draws into itself; the background leaves them black.
inline constexpr Rect kValidityBar = Rect::FromExclusive(18, 70, 175, 77);
inline constexpr Rect kFormulaPanel = Rect::FromExclusive(0, 200, 300, 400);

// The formula panel's inset well, split by a divider row at the panel's middle: f's caption
// and area above it, the derivative's below. Each area keeps a free margin from the well's
// edges, the divider and its caption, so no formula touches them.
inline constexpr Rect kFormulaWell = Rect::FromExclusive(6, 206, 294, 394);
inline constexpr int kFormulaDividerRow = (kFormulaPanel.top + kFormulaPanel.bottom) / 2;
inline constexpr int kFormulaCaptionHeight = 12;
inline constexpr int kFormulaMargin = 2;
inline constexpr Rect kFunctionCaption =
    Rect::FromExclusive(kFormulaWell.left + 4, kFormulaWell.top + 2, kFormulaWell.left + 64,
                        kFormulaWell.top + 2 + kFormulaCaptionHeight);
inline constexpr Rect kDerivativeCaption =
    Rect::FromExclusive(kFormulaWell.left + 4, kFormulaDividerRow + 3, kFormulaWell.left + 64,
                        kFormulaDividerRow + 3 + kFormulaCaptionHeight);
// The angle unit on f's caption row, at the well's right end, clear of f's area below it.
inline constexpr Rect kAngleUnitCaption =
    Rect::FromExclusive(kFormulaWell.right - 164, kFormulaWell.top + 2, kFormulaWell.right - 4,
                        kFormulaWell.top + 2 + kFormulaCaptionHeight);
// In the collapsed shape, which has no formula panel, the unit reads on the function field's
// caption row, right of "f(x) =", ending at the field's right edge.
inline constexpr Rect kCollapsedAngleUnitCaption = Rect::FromExclusive(60, 34, 174, 46);
inline constexpr Rect kFunctionArea = Rect::FromExclusive(
    kFormulaWell.left + kFormulaMargin, kFunctionCaption.bottom + kFormulaMargin,
    kFormulaWell.right - kFormulaMargin, kFormulaDividerRow - kFormulaMargin);
inline constexpr Rect kDerivativeArea = Rect::FromExclusive(
    kFormulaWell.left + kFormulaMargin, kDerivativeCaption.bottom + kFormulaMargin,
    kFormulaWell.right - kFormulaMargin, kFormulaWell.bottom - kFormulaMargin);

// A note about the kept work, between the root readout and the limits' captions, left of
// Resolver: on screen in the collapsed and the expanded shape alike.
inline constexpr Rect kWorkNote = Rect::FromExclusive(8, 120, 186, 153);

} // namespace SolverSkin
