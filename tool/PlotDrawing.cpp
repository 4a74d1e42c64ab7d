/*
 * Paints a plot into a device context in layers: background with axes and ticks, then the curve,
 * then the frame over its edges. PlotCurve runs these layers in that order, while data points and
 * the inverted band are separate steps for the caller. Positions of axes and curves are clamped
 * into the area, whose last column and row are included; rectangles exclude their right and bottom
 * edges, hence the added ones.
 */
#include "tool/PlotDrawing.h"

#include "expr/Program.h"
#include "platform/FontCache.h"
#include "skin/PaintSkinPart.h"
#include "tool/PlotTicks.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

const Rect kAreaRect{PlotArea::kLeft, PlotArea::kTop, PlotArea::kRight + 1, PlotArea::kBottom + 1};

// Row of a value offset v (pixels above the origin), clamped into the area. Wide arithmetic:
// an origin panned far away must not overflow.
int ClampedRow(const PlotView& view, long long v) {
    const long long y = static_cast<long long>(PlotArea::kTop) + view.originY - v;
    return static_cast<int>(std::clamp<long long>(y, PlotArea::kTop, PlotArea::kBottom));
}

// The same clamp for columns: k counts from the origin, so k = -originX lands on kLeft.
int ClampedColumn(const PlotView& view, int k) {
    const long long x = static_cast<long long>(PlotArea::kLeft) + view.originX + k;
    return static_cast<int>(std::clamp<long long>(x, PlotArea::kLeft, PlotArea::kRight));
}

// A tick's line, straight across its axis.
void DrawMark(DeviceContext& dc, const TickMark& mark) {
    // Both ends are included, so a mark with y0 equal to y1 is one pixel high.
    for (int y = mark.y0; y <= mark.y1; ++y)
        for (int x = mark.x0; x <= mark.x1; ++x)
            dc.SetPixel(x, y, kAxisGreen);
}

void DrawTicks(DeviceContext& dc, const PlotView& view) {
    // The layout measures with the same font that is selected for drawing below, so the labels
    // take the room that was reckoned for them.
    const QFont font = TickLabelFont();
    const QFontMetrics metrics(font);
    const PlotTicks ticks = LayOutTicks(
        view,
        [&metrics](std::string_view text) {
            return metrics.horizontalAdvance(
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        },
        metrics.height());
    for (const TickMark& mark : ticks.marks)
        DrawMark(dc, mark);
    std::vector<DeviceContext::PlacedText> texts;
    texts.reserve(ticks.labels.size());
    for (const TickLabel& label : ticks.labels)
        texts.push_back({label.left, label.top, label.width, label.text});
    dc.SelectFont(font);
    dc.SetTextColour(kTickLabelBlue);
    dc.TextOut(texts);
}

} // namespace

QFont TickLabelFont() {
    QFont font = ControlFont();
    // A size in pixels, not points, keeps the labels in step with a plot area measured in pixels.
    font.setPixelSize(10);
    return font;
}

void DrawPlotBackground(DeviceContext& dc, const SkinDib& background, const PlotView& view) {
    // The same rectangle serves as target and source, so the background must share the window's
    // coordinates.
    PaintSkinPart(dc, kAreaRect, background, kAreaRect);
    // With the origin panned out of the area, the clamp draws the axis along the nearest edge
    // instead of dropping it.
    for (int k = -view.originX; k <= -view.originX + PlotArea::kColumns - 1; ++k)
        dc.SetPixel(ClampedColumn(view, k), ClampedRow(view, 0), kAxisGreen);
    const int yAxis = ClampedColumn(view, 0);
    // The origin cancels out in ClampedRow: v = originY - 1 gives row kTop + 1, and v = originY -
    // 150 gives kTop + 150.
    for (long long v = static_cast<long long>(view.originY) - 150; v <= view.originY - 1; ++v)
        dc.SetPixel(yAxis, ClampedRow(view, v), kAxisGreen);
    DrawTicks(dc, view);
}

void DrawPlotPoints(DeviceContext& dc, const PlotView& view, std::span<const PlotPoint> points,
                    QRgb colour) {
    const auto fill = [&dc, colour](int left, int top, int right, int bottom) {
        // Inside the frame only: [left, right) x [top, bottom) clipped to it.
        const Rect clipped{std::max(left, PlotArea::kLeft + 1), std::max(top, PlotArea::kTop + 1),
                           std::min(right, PlotArea::kRight), std::min(bottom, PlotArea::kBottom)};
        // A part wholly outside has its edges crossed by the clipping, so it must be skipped. The
        // clip leaves the frame's own pixels alone, so points may be drawn after the frame.
        if (clipped.left < clipped.right && clipped.top < clipped.bottom)
            dc.FillRect(clipped, colour);
    };
    for (const PlotPoint& point : points) {
        // A point without a pixel in this view is left out, not moved to the edge.
        const std::optional<Point> at = ClientPixelOf(view, point);
        if (!at)
            continue;
        // A 5 x 5 square without its corners: three rows of five between two of three.
        fill(at->x - 2, at->y - 1, at->x + 3, at->y + 2);
        fill(at->x - 1, at->y - 2, at->x + 2, at->y - 1);
        fill(at->x - 1, at->y + 2, at->x + 2, at->y + 3);
    }
}

void DrawCurvePoints(DeviceContext& dc, const PlotView& view,
                     const CurvePoint (&points)[PlotArea::kColumns], QRgb colour, bool joined) {
    dc.SelectPen(colour);
    // A column that is not drawn breaks the line. If columns 10, 11 and 13 are drawn but 12 is
    // not, the pen moves to 10, runs to 11 and starts afresh at 13, with no stroke across the gap.
    bool havePrevious = false;
    for (const CurvePoint& point : points) {
        if (!point.drawn) {
            havePrevious = false;
            continue;
        }
        const int x = ClampedColumn(view, point.column);
        // Values beyond the area run along its top or bottom row, which the frame then covers in
        // PlotCurve.
        const int y = ClampedRow(view, point.value);
        if (joined) {
            if (!havePrevious)
                dc.MoveTo(x, y);
            dc.LineTo(x, y);
        } else {
            dc.SetPixel(x, y, colour);
        }
        havePrevious = true;
    }
}

void DrawPlotFrame(DeviceContext& dc) {
    for (int x = PlotArea::kLeft; x <= PlotArea::kRight; ++x) {
        dc.SetPixel(x, PlotArea::kTop, kFrameBlack);
        dc.SetPixel(x, PlotArea::kBottom, kFrameBlack);
    }
    for (int y = PlotArea::kTop; y <= PlotArea::kBottom; ++y) {
        dc.SetPixel(PlotArea::kLeft, y, kFrameBlack);
        dc.SetPixel(PlotArea::kRight, y, kFrameBlack);
    }
}

void PlotCurve(DeviceContext& dc, const SkinDib& background, const PlotView& view, const Program* f,
               QRgb colour, bool clear, bool joined) {
    // Without clearing, the curve is added to what is already there, so several can share one set
    // of axes.
    if (clear)
        DrawPlotBackground(dc, background, view);
    // A null function is allowed: the call then draws the background at most, and no frame.
    if (!f)
        return;
    CurvePoint points[PlotArea::kColumns];
    TraceCurve(view, *f, points);
    DrawCurvePoints(dc, view, points, colour, joined);
    DrawPlotFrame(dc);
}

bool InvertBand(DeviceContext& dc, const PlotView& view, double a, double b) {
    const int left = view.BandEdge(a);
    const int right = view.BandEdge(b);
    // The edges may come in either order. Columns 40 and 55 invert 40 to 54; equal columns leave
    // nothing to invert, and the result tells the caller so.
    if (left == right)
        return false;
    dc.InvertRect(
        Rect{std::min(left, right), PlotArea::kTop, std::max(left, right), PlotArea::kBottom + 1});
    return true;
}
