#include "tool/PlotView.h"

#include "expr/Evaluator.h"
#include "expr/NumberFormat.h"
#include "expr/Program.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Readout numbers: 10 significant digits, no approximation mark.
constexpr int kReadoutDigits = 10;
// Rows of the area below its top row: a curve point outside 0 .. 148 is off the area.
constexpr int kLastRowOffset = PlotArea::kBottom - PlotArea::kTop;

int TruncateToStep(int d, int step) {
    return d / step * step; // C++ division truncates toward zero
}

// A scale that a zoom made 0: 1 when it grew, -2 when it shrank.
int SkipZero(int scale, int delta) {
    if (scale != 0)
        return scale;
    return delta >= 0 ? 1 : -2;
}

// The finest zoom level, the most pixels to a unit, and the farthest origin a framed view takes:
// the view's pixel arithmetic is done in int.
constexpr double kFinestLevel = 1e9;
constexpr double kFarthestOrigin = 1e9;
// The inside of the plot's frame: its first and last column and row, as offsets from the area's
// top-left corner, and the pixels a range may span there (one spare for rounding).
constexpr int kInsideLeft = 1;
constexpr int kInsideRight = PlotArea::kRight - PlotArea::kLeft - 1;
constexpr int kInsideTop = 1;
constexpr int kInsideBottom = PlotArea::kBottom - PlotArea::kTop - 1;

// The zoom level that shows span in `pixels` pixels with the range's centre at most
// kFarthestOrigin pixels from the origin: s > 0 pixels to a unit, or -s units to a pixel.
int LevelFor(double span, double centre, double pixels) {
    double perUnit = span > 0 ? pixels / span : kFinestLevel;
    if (std::fabs(centre) > 0)
        perUnit = std::min(perUnit, kFarthestOrigin / std::fabs(centre));
    if (perUnit >= 1)
        return static_cast<int>(std::min(std::floor(perUnit), kFinestLevel));
    // Levels run ..., -3, -2, 1: a level under 1 pixel to a unit is at least 2 units to a pixel.
    const double perPixel = std::ceil(1 / perUnit);
    return -static_cast<int>(std::clamp(perPixel, 2.0, kFinestLevel));
}

// The origin, in pixels from the area's edge, that puts `pixelsOfCentre` (the centre's value in
// pixels from the origin) at pixel `middle`.
int OriginFor(double middle, double pixelsOfCentre) {
    return static_cast<int>(
        std::clamp(std::round(middle - pixelsOfCentre), -kFarthestOrigin, kFarthestOrigin));
}

bool Frameable(double min, double max) {
    return std::isfinite(min) && std::isfinite(max) && min <= max;
}

} // namespace

PlotView ViewFraming(const PlotView& from, double xMin, double xMax, double yMin, double yMax) {
    PlotView view = from;
    if (Frameable(xMin, xMax)) {
        const double centre = xMin / 2 + xMax / 2;
        view.scaleX = LevelFor(xMax - xMin, centre, kInsideRight - kInsideLeft - 1);
        view.originX = OriginFor((kInsideLeft + kInsideRight) / 2.0, view.XPixels(centre));
    }
    if (Frameable(yMin, yMax)) {
        const double centre = yMin / 2 + yMax / 2;
        view.scaleY = LevelFor(yMax - yMin, centre, kInsideBottom - kInsideTop - 1);
        // Rows grow downwards: the centre's row is the origin's row less its pixels.
        view.originY = OriginFor((kInsideTop + kInsideBottom) / 2.0, -view.YPixels(centre));
    }
    return view;
}

int PlotView::BandEdge(double limit) const {
    const double pixels = std::trunc(XPixels(limit));
    // Clamp before converting: a far limit must not overflow the integer.
    const double x =
        std::clamp(PlotArea::kLeft + originX + pixels, static_cast<double>(PlotArea::kLeft),
                   static_cast<double>(PlotArea::kRight + 1));
    return static_cast<int>(x);
}

void TraceCurve(const PlotView& view, const Program& f, CurvePoint (&points)[PlotArea::kColumns]) {
    double xs[PlotArea::kColumns];
    double ys[PlotArea::kColumns];
    EvalResult statuses[PlotArea::kColumns];
    for (int i = 0; i < PlotArea::kColumns; ++i) {
        points[i].column = view.FirstColumn() + i;
        xs[i] = view.XOfColumn(points[i].column);
    }
    f.EvaluateSweep(xs, ys, statuses);
    for (int i = 0; i < PlotArea::kColumns; ++i) {
        CurvePoint& point = points[i];
        point.drawn = false;
        if (statuses[i] != EvalResult::Ok)
            continue;
        const double v = view.YPixels(ys[i]);
        const double d = view.originY - v;
        // NaN fails both tests below and breaks the curve too.
        if (!(d >= -PlotArea::kMarginAbove && d <= PlotArea::kMarginBelow))
            continue;
        point.drawn = true;
        point.value = static_cast<int>(std::ceil(v));
    }
}

PointerReadout ReadoutAtColumn(const PlotView& view, const Program& f, int column) {
    return ReadoutAtX(view, f, view.XOfColumn(column));
}

PointerReadout ReadoutAtX(const PlotView& view, const Program& f, double x) {
    PointerReadout readout;
    readout.x = x;
    const double y = f.Evaluate(readout.x);
    if (EvalStatus == EvalResult::Imaginary) {
        readout.yText = "- IMAG! -";
    } else if (EvalStatus != EvalResult::Ok) {
        readout.yText = "- ERROR -";
    } else {
        const double d = view.originY - view.YPixels(y);
        if (d < 0 || d > kLastRowOffset)
            readout.yText = "- - - - -";
        else
            readout.yText = FormatNumber(y, kReadoutDigits, false);
    }
    readout.xText = FormatNumber(readout.x, kReadoutDigits, false);
    return readout;
}

std::optional<Point> ClientPixelOf(const PlotView& view, PlotPoint point) {
    // Compared as doubles first: a point far off must not overflow an int.
    const double x =
        PlotArea::kLeft + static_cast<double>(view.originX) + std::round(view.XPixels(point.x));
    const double y =
        PlotArea::kTop + static_cast<double>(view.originY) - std::round(view.YPixels(point.y));
    if (!(x >= PlotArea::kLeft && x <= PlotArea::kRight && y >= PlotArea::kTop &&
          y <= PlotArea::kBottom))
        return std::nullopt;
    return Point{static_cast<int>(x), static_cast<int>(y)};
}

bool PanStep(PlotView& view, int& anchorX, int& anchorY, int screenX, int screenY, bool ctrl) {
    const int step = ctrl ? 1 : PlotView::kPanStep;
    int dx = screenX - anchorX;
    int dy = screenY - anchorY;
    if (std::abs(dx) < step && std::abs(dy) < step)
        return false;
    if (step == 1) {
        anchorX = screenX;
        anchorY = screenY;
    } else {
        dx = TruncateToStep(dx, step);
        dy = TruncateToStep(dy, step);
        anchorX += dx;
        anchorY += dy;
    }
    view.originX += dx;
    view.originY += dy;
    return true;
}

bool ZoomDragStep(PlotView& view, int& anchorX, int& anchorY, int screenX, int screenY) {
    const int dx = screenX - anchorX;
    const int dy = screenY - anchorY;
    if (dx == 0 && dy == 0)
        return false;
    view.scaleX = SkipZero(view.scaleX + dx, dx);
    view.scaleY = SkipZero(view.scaleY + dy, dy);
    anchorX = screenX;
    anchorY = screenY;
    return true;
}

void ZoomIn(PlotView& view) {
    for (int* scale : {&view.scaleX, &view.scaleY}) {
        *scale += 1;
        if (*scale == -1)
            *scale = 1;
    }
}

void ZoomOut(PlotView& view) {
    for (int* scale : {&view.scaleX, &view.scaleY}) {
        *scale -= 1;
        if (*scale == 0)
            *scale = -2;
    }
}

void RecentreOn(PlotView& view, int clientX, int clientY) {
    view.originX += TruncateToStep(PlotArea::kCentreX - clientX, PlotView::kPanStep);
    view.originY += TruncateToStep(PlotArea::kCentreY - clientY, PlotView::kPanStep);
}
