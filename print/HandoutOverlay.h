#pragma once
// A root-finding run's picture drawn on a handout plot: the construction lines, the brackets
// stacked under the x axis and the iterates, up to a chosen row, that row's step stronger than
// the earlier ones, everything cut to the plot's box. The colours are the window's amber and
// its iterates, deepened for white paper: the window's yellow and white would not show there.

#include "methods/IterationOverlay.h"
#include "print/PlotGeometry.h"

#include <QColor>

#include <string>

class QPainter;

inline const QColor kHandoutOverlayLine(200, 150, 60);
inline const QColor kHandoutOverlayChosenLine(220, 110, 0);
inline const QColor kHandoutOverlayIterate(110, 110, 110);
inline const QColor kHandoutOverlayChosenIterate(0, 0, 0);

struct HandoutIterations {
    // Nothing is drawn when it is empty.
    IterationOverlay overlay;
    // The steps of rows 0 to this one are drawn, this one stronger.
    int chosenRow = 0;
    // f, for the fixed point's g(x) = x + f(x).
    FunctionOfX f;
    // Its line in the legend; empty leaves it out.
    std::string label;

    bool Empty() const { return overlay.Empty(); }
};

// Draws the picture in the box, which shows x over xRange and values over yRange; `stroke` is
// the width of the plot's curves.
void PaintHandoutIterations(QPainter& painter, const HandoutIterations& iterations,
                            PlotRange xRange, PlotRange yRange, const PlotBox& box, double stroke);

// The iterates up to the chosen row that lie within the x range: a value range chosen for the
// plot takes them in.
std::vector<ValuePoint> IteratesWithin(const HandoutIterations& iterations, PlotRange xRange);
