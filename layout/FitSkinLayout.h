#pragma once

#include "layout/Rect.h"
#include "layout/SkinLayout.h"
#include "layout/ToolFrameLayout.h"

// Control ids of the curve-fitting window placed by its table; the pointer readouts' ids are
// the tool frame's.
enum FitControl : int {
    IDC_DEGREE = 1004,
    IDC_GRID = 1025,
};

// The curve-fitting window's skin: picture buttons, strip buttons and control boxes. The title
// strip, its buttons, the plot tools, readouts and plot area are the tool frame's
// (layout/ToolFrameLayout.h); the window is always active, so it shows only the active title.
// Buttons and strips are listed inclusive, as the skin numbers are; everything else exclusive.
namespace FitSkin {

inline constexpr const char* kBackgroundFile = "IMBACK.BMP";
inline constexpr const char* kBarsFile = "IMBARS.BMP";

inline constexpr int kWidth = 600;
inline constexpr int kHeight = 400;
inline constexpr int kBarsWidth = 324;
inline constexpr int kBarsHeight = 320;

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
    ToolFrame::kAboutButton,
    ToolFrame::kHideButton,
    ToolFrame::kThirdTitleButton,
    ToolFrame::kCloseButton,
    ToolFrame::ActionKeyPress("run, press", Rect::FromInclusive(107, 160, 186, 184)),
    ToolFrame::ActionKeyHover("run, hover", Rect::FromInclusive(107, 160, 186, 184)),
    ToolFrame::kResetViewPress,
    ToolFrame::kResetViewHover,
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
    {"Reescribir", Rect::FromInclusive(141, 65, 230, 80), Rect::FromInclusive(40, 66, 129, 81),
     Layout::StripFrames::Three},
    {"Gauss", Rect::FromInclusive(141, 113, 230, 128), Rect::FromInclusive(40, 82, 129, 97),
     Layout::StripFrames::Three},
    {"Gauss-Jordan", Rect::FromInclusive(141, 161, 230, 176), Rect::FromInclusive(40, 99, 129, 114),
     Layout::StripFrames::Three},
    {"Inversa", Rect::FromInclusive(231, 65, 320, 80), Rect::FromInclusive(39, 115, 128, 130),
     Layout::StripFrames::Three},
    {"Recta (mín. cuadrados)", Rect::FromInclusive(231, 113, 320, 128),
     Rect::FromInclusive(173, 65, 262, 80), Layout::StripFrames::Three},
    {"Regresión", Rect::FromInclusive(0, 224, 135, 239), Rect::FromInclusive(150, 82, 285, 97),
     Layout::StripFrames::Three},
    {"Lagrange", Rect::FromInclusive(0, 272, 135, 287), Rect::FromInclusive(149, 98, 284, 113),
     Layout::StripFrames::Three},
    ToolFrame::kPanStrip,
    ToolFrame::kZoomStrip,
    ToolFrame::kThirdToolStrip,
};

// Controls placed over the background's wells. The cell editor moves over the grid and has no
// well of its own.
inline constexpr Layout::ControlBox kControls[] = {
    {"grid", IDC_GRID, Rect::FromDialogUnits(17, 136, 166, 99)},
    ToolFrame::kPointerXBox,
    ToolFrame::kPointerYBox,
    {"degree", IDC_DEGREE, Rect::FromDialogUnits(111, 78, 56, 12)},
};

// The well under the plot where the skin prints the start-up help and the window writes what a
// fit made or why it refused.
inline constexpr Rect kInfoPanel = Rect::FromExclusive(316, 214, 584, 382);
// The start-up help printed there, line by line; an empty line is a gap between paragraphs.
inline constexpr const char* kInfoPanelHelp[] = {
    "Gauss y Gauss-Jordan: la tabla es la",
    "matriz aumentada (n filas, n + 1 col.).",
    "Inversa: matriz cuadrada de n filas.",
    "",
    "Ajuste: columna 1 = x, columna 2 = y,",
    "un punto por fila.",
    "",
    "Con un método de ajuste y la herramienta",
    "de punto, un clic en la gráfica agrega",
    "un punto y vuelve a ajustar la curva.",
};

} // namespace FitSkin
