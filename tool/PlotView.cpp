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

} // namespace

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
