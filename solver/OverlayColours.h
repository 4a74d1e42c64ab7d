#pragma once
// The colours of a run's picture over the plot. They stand apart from red f, grey f', the green
// axes and the band on the black plot: amber construction lines and white iterates, the chosen
// step brighter than the earlier ones.

#include "solver/OverlayPixels.h"

#include <QRgb>

inline constexpr QRgb kOverlayLine = qRgb(190, 120, 0);
inline constexpr QRgb kOverlayChosenLine = qRgb(255, 200, 40);
inline constexpr QRgb kOverlayIterate = qRgb(190, 190, 190);
inline constexpr QRgb kOverlayChosenIterate = qRgb(255, 255, 255);

constexpr QRgb OverlayColour(OverlayInk ink) {
    switch (ink) {
    case OverlayInk::Line:
        return kOverlayLine;
    case OverlayInk::ChosenLine:
        return kOverlayChosenLine;
    case OverlayInk::Iterate:
        return kOverlayIterate;
    case OverlayInk::ChosenIterate:
        return kOverlayChosenIterate;
    }
    return kOverlayLine;
}
