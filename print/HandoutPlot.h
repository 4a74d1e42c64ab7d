#pragma once
// A plot drawn for print: white background, dark axes and frame with numbered ticks at round
// steps, light grid lines, f in red, f' and the data points in dark colours, a legend above
// the box; curves broken where they have no real value and clipped to the box. Saved as SVG
// (vector) or PNG by the file's extension, written whole or not at all.

#include "print/HandoutOverlay.h"
#include "print/PlotGeometry.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

class QPainter;
class Program;

inline const QColor kHandoutRed(200, 0, 0);
inline const QColor kHandoutBlue(0, 0, 140);
inline const QColor kHandoutBlack(0, 0, 0);

struct HandoutCurve {
    const Program* f = nullptr;
    QColor colour = kHandoutRed;
    // Its line in the legend ("f(x) = x^2-2"); empty leaves it out.
    std::string label;
};

struct HandoutPoint {
    double x = 0;
    double y = 0;
};

// What a plot shows. A window passes its view as the two ranges; quentar-cli leaves the value
// range to be chosen from the curves and points (ChooseValueRange).
struct HandoutPlot {
    PlotRange x;
    std::optional<PlotRange> y;
    std::vector<HandoutCurve> curves;
    std::vector<HandoutPoint> points;
    std::string pointsLabel = "datos";
    // A root-finding run drawn over the curves; empty draws none.
    HandoutIterations iterations;
    // Evaluations of each curve before halving toward poles; 0: two a pixel column.
    int samples = 0;
};

// Where the plot's box lies in a picture of that size: values map into it with PixelX and
// PixelY.
PlotBox HandoutPlotBox(QSize size, const HandoutPlot& plot);

// Draws the plot onto a painter whose device is `size` pixels.
void PaintHandoutPlot(QPainter& painter, QSize size, const HandoutPlot& plot);

// The plot as a picture, as the PNG file has it; a null image when there is no memory for it.
QImage HandoutPlotImage(QSize size, const HandoutPlot& plot);

enum class PlotFileKind { Svg, Png, Unknown };
// By the extension, in any case: ".svg" or ".png".
PlotFileKind PlotFileKindOf(const std::string& path);

// Whether saved; if not, why not, as one Spanish phrase to follow the file's name.
struct SaveOutcome {
    bool saved = false;
    std::string reason;
};

// Draws the plot and writes it whole (print/WholeFile.h): a failure leaves no partial file and
// whatever was there before stays; a place that may not be written is refused before drawing.
SaveOutcome SaveHandoutPlot(const std::string& path, QSize size, const HandoutPlot& plot);
