#pragma once
// The view of a tool window's plot: where the point x = 0, y = 0 lies in the plot area and how
// many pixels a unit takes, the conversions both ways, and the pan, zoom and reset rules that
// the solver and the curve-fitting window share. No Qt.

#include "layout/Point.h"
#include "layout/ToolFrameLayout.h"

#include <optional>
#include <string>

class Program;

// The plot area of both tool windows (layout/ToolFrameLayout.h), in client pixels: its first
// and last column and row, frame included.
namespace PlotArea {
inline constexpr int kLeft = ToolFrame::kPlotArea.left;
inline constexpr int kTop = ToolFrame::kPlotArea.top;
inline constexpr int kRight = ToolFrame::kPlotArea.right - 1;
inline constexpr int kBottom = ToolFrame::kPlotArea.bottom - 1;
// One evaluation each, from the first column to the area's right edge: the last falls on 589,
// clamped to 588.
inline constexpr int kColumns = ToolFrame::kPlotArea.Width() + 1;
inline constexpr int kCentreX = 465;
inline constexpr int kCentreY = 115;
// A curve point whose row lies from 200 pixels above the area's top row to 400 pixels below
// it is drawn (clamped onto the nearest edge); farther out the curve breaks.
inline constexpr int kMarginAbove = 200;
inline constexpr int kMarginBelow = 400;

// Presses and the pointer readout: strictly inside the area's frame.
constexpr bool InsideForPress(int x, int y) {
    return kLeft < x && x < kRight + 1 && kTop < y && y < kBottom + 1;
}
// The pointer shape: the area with its frame and one more column and row.
constexpr bool InsideForPointer(int x, int y) {
    return kLeft <= x && x < kRight + 2 && kTop <= y && y < kBottom + 2;
}
} // namespace PlotArea

struct PlotView {
    static constexpr int kDefaultOriginX = 125;
    static constexpr int kDefaultOriginY = 75;
    static constexpr int kDefaultScale = 3;
    static constexpr int kPanStep = 10;

    // Pixels from the area's top-left corner (340, 40) to x = 0, y = 0; y grows downwards.
    int originX = kDefaultOriginX;
    int originY = kDefaultOriginY;
    // s > 0: s pixels per unit; s < 0: -s units per pixel. Never 0.
    int scaleX = kDefaultScale;
    int scaleY = kDefaultScale;

    void Reset() { *this = PlotView{}; }

    // Plot column k counts pixels from the origin's column.
    int FirstColumn() const { return -originX; }
    int ClientXOfColumn(int k) const { return PlotArea::kLeft + originX + k; }
    int ColumnOfClientX(int x) const { return x - PlotArea::kLeft - originX; }

    // A pixel offset from the origin as a value, and a value as pixels, for each axis.
    double XOfColumn(double k) const { return Unscale(k, scaleX); }
    double XPixels(double x) const { return Scale(x, scaleX); }
    double YOfPixels(double py) const { return Unscale(py, scaleY); }
    double YPixels(double y) const { return Scale(y, scaleY); }

    // The band's edge for a limit: its column truncated toward zero, as a client x clamped to
    // 340 .. 589.
    int BandEdge(double limit) const;

    static double Scale(double value, int s) { return s > 0 ? value * s : value / (-s); }
    static double Unscale(double pixels, int s) { return s > 0 ? pixels / s : pixels * (-s); }
};

// One point of a curve pass: the column, and its ceiling row offset when the curve is drawn
// there (a point out of the margins or that cannot be evaluated breaks the curve).
struct CurvePoint {
    int column = 0;
    bool drawn = false;
    int value = 0; // pixels above the origin, the ceiling of the scaled value
};

// The 250 columns of one pass of `f` over the view, evaluated as one sweep of its program.
void TraceCurve(const PlotView& view, const Program& f, CurvePoint (&points)[PlotArea::kColumns]);

// Texts of the two readouts for the pointer over column k.
struct PointerReadout {
    double x = 0;
    std::string xText;
    std::string yText; // the value, "- IMAG! -", "- ERROR -" or "- - - - -"
};
PointerReadout ReadoutAtColumn(const PlotView& view, const Program& f, int column);
// The same texts at a value of x: after f changed, the readout shows the new f where it showed
// the old one.
PointerReadout ReadoutAtX(const PlotView& view, const Program& f, double x);

// A point of the plane, in the plot's values.
struct PlotPoint {
    double x = 0;
    double y = 0;
};

// The client pixel nearest to a point, so that a point put by a click shows on the clicked pixel;
// nothing when it lies outside the area (frame included) or is not a number.
std::optional<Point> ClientPixelOf(const PlotView& view, PlotPoint point);

// Pan step for a drag: (anchorX, anchorY) is the last pointer position on screen that counted.
// Steps of 10 pixels keep the remainder in the anchor; with Ctrl every pixel counts. Returns
// whether the origin moved.
bool PanStep(PlotView& view, int& anchorX, int& anchorY, int screenX, int screenY, bool ctrl);
// Zoom drag step: the scales grow by the pointer's movement; a scale that reaches 0 becomes 1
// when it grew and -2 when it shrank. The anchor follows the pointer. Returns whether anything
// moved.
bool ZoomDragStep(PlotView& view, int& anchorX, int& anchorY, int screenX, int screenY);
// Zoom clicks: the levels run ..., -3, -2, 1, 2, 3, ...
void ZoomIn(PlotView& view);
void ZoomOut(PlotView& view);
// The view that shows x from xMin to xMax and y from yMin to yMax inside the plot's frame,
// centred, each axis at the finest zoom level that takes its range in whole. An axis the levels
// cannot bring so close (a range too narrow, or so far from 0 that the origin would leave the
// view's whole pixels) gets the nearest level and origin they allow; an axis whose range is not
// finite, or reversed, stays as in `from`.
PlotView ViewFraming(const PlotView& from, double xMin, double xMax, double yMin, double yMax);
// Brings a clicked point to within 10 pixels of the area's centre: the origin moves by the
// distance to (465, 115), each coordinate truncated toward zero to a multiple of 10.
void RecentreOn(PlotView& view, int clientX, int clientY);
