#pragma once
// The keyboard's focus mark on the skinned windows' own controls (the report, the plot): a thin
// amber frame in the skin's style, where an ordinary control would show the system's rectangle.

#include <QRgb>

inline constexpr QRgb kFocusMarkColour = qRgb(255, 200, 40);
