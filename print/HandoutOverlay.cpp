/*
 * Paints a root-finding run onto a plot and picks out the run's points for the choice of a value
 * range. PaintHandoutIterations keeps the parts of the overlay up to the chosen row and passes
 * them to a HandoutPainter, which turns values into pixels. Both entry points return on an empty
 * overlay before they ask for the chosen row. The painter's pen and brush may be left changed, so
 * the caller sets its own afterwards.
 */
#include "print/HandoutOverlay.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Brackets stack downwards from the x axis this many strokes apart while they fit.
constexpr double kBracketSpacingStrokes = 3;

class HandoutPainter {
  public:
    HandoutPainter(QPainter& painter, PlotRange x, PlotRange y, const PlotBox& box, double stroke)
        : painter_(painter), x_(x), y_(y), box_(box),
          stroke_(stroke), visible_{x.min, x.max, y.min, y.max} {}

    // The cut is made in values, before pixels are computed, so a construction line that runs far
    // outside the plot does not reach the painter at full length.
    void Segment(const ValueSegment& segment, bool chosen) {
        const std::optional<ValueSegment> cut = ClipSegment(segment, visible_);
        if (!cut)
            return;
        Pen(chosen);
        QPainterPath path(Pixel(cut->from));
        path.lineTo(Pixel(cut->to));
        painter_.drawPath(path);
    }

    // A mark is kept or dropped by its centre alone, so a dot at the edge of the range reaches
    // past the box unless the painter is clipped. With a stroke of 2 its radius is 4.4 pixels, or
    // 6 for the chosen row.
    void Iterate(ValuePoint at, bool chosen) {
        if (!IsFinite(at) || !x_.Contains(at.x) || !y_.Contains(at.y))
            return;
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(chosen ? kHandoutOverlayChosenIterate : kHandoutOverlayIterate);
        const double radius = (chosen ? 3.0 : 2.2) * stroke_;
        painter_.drawEllipse(Pixel(at), radius, radius);
        painter_.setBrush(Qt::NoBrush);
    }

    // A bracket as a bar at pixel row `row`, with a tick at each end that is in view.
    void Bar(const OverlayBracket& bracket, double row, bool chosen) {
        if (bracket.upper < x_.min || bracket.lower > x_.max)
            return;
        const double left = PixelX(std::max(bracket.lower, x_.min), x_, box_);
        const double right = PixelX(std::min(bracket.upper, x_.max), x_, box_);
        const double tick = 1.5 * stroke_;
        Pen(chosen);
        QPainterPath path(QPointF(left, row));
        path.lineTo(right, row);
        // A tick marks a true end of the bracket. With x from 0 to 10, a bracket from -2 to 4 is
        // drawn from 0 to 4 with a tick at 4 alone.
        if (bracket.lower >= x_.min) {
            path.moveTo(left, row - tick);
            path.lineTo(left, row + tick);
        }
        if (bracket.upper <= x_.max) {
            path.moveTo(right, row - tick);
            path.lineTo(right, row + tick);
        }
        painter_.drawPath(path);
    }

    // The brackets up to the chosen row stack downwards from the axis (from the box's bottom
    // edge when the axis is below the box), the first nearest it, like a funnel toward the
    // root; when they do not fit they move closer, and the oldest give way to the chosen one.
    void Brackets(const std::vector<const OverlayBracket*>& shown) {
        const double bottom = box_.top + box_.height;
        const double axis = std::clamp(PixelY(0, y_, box_), box_.top, bottom);
        const double room = bottom - axis - stroke_;
        if (shown.empty() || room <= 0)
            return;
        const int count = static_cast<int>(shown.size());
        // With a stroke of 1, a room of 30 and 4 brackets, the share of 7.5 is held to 3 and the
        // bars lie 3, 6, 9 and 12 below the axis. With a room of 10 and 20 brackets, the share of
        // 0.5 is raised to 1, so 10 fit and i runs from 10 to 19.
        const double spacing = std::clamp(room / count, stroke_, kBracketSpacingStrokes * stroke_);
        const int fitting = std::min(count, std::max(1, static_cast<int>(room / spacing)));
        // The last entry gets the strong pen whatever its row, so the brackets must arrive in row
        // order.
        for (int i = count - fitting; i < count; ++i) {
            const int depth = i - (count - fitting) + 1;
            Bar(*shown[static_cast<std::size_t>(i)], axis + depth * spacing, i + 1 == count);
        }
    }

    // g(x) = x + f(x) sampled across the box, broken where it has no value.
    void FixedPointCurve(const FunctionOfX& f) {
        constexpr int kSamples = 400;
        // The first piece starts from a point without a value; like a gap in f, it relies on
        // Segment dropping a piece with a NaN end.
        ValuePoint previous{NAN, NAN};
        for (int i = 0; i <= kSamples; ++i) {
            const double x = x_.min + x_.Span() * i / kSamples;
            const ValuePoint point{x, x + f(x)};
            Segment({previous, point}, false);
            previous = point;
        }
    }

  private:
    void Pen(bool chosen) {
        QPen pen(chosen ? kHandoutOverlayChosenLine : kHandoutOverlayLine,
                 chosen ? 1.6 * stroke_ : stroke_);
        pen.setCapStyle(Qt::RoundCap);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
    }
    QPointF Pixel(ValuePoint p) const { return {PixelX(p.x, x_, box_), PixelY(p.y, y_, box_)}; }

    QPainter& painter_;
    PlotRange x_;
    PlotRange y_;
    PlotBox box_;
    double stroke_;
    ValueRect visible_;
};

// Needs at least one row, because std::clamp requires a lower bound that does not exceed the upper
// one.
int ChosenRow(const HandoutIterations& iterations) {
    return std::clamp(iterations.chosenRow, 0, iterations.overlay.rowCount - 1);
}

} // namespace

void PaintHandoutIterations(QPainter& painter, const HandoutIterations& iterations,
                            PlotRange xRange, PlotRange yRange, const PlotBox& box, double stroke) {
    const IterationOverlay& overlay = iterations.overlay;
    if (overlay.Empty())
        return;
    const int chosen = ChosenRow(iterations);
    HandoutPainter out(painter, xRange, yRange, box, stroke);
    if (overlay.fixedPoint) {
        out.Segment({{xRange.min, xRange.min}, {xRange.max, xRange.max}}, false);
        if (iterations.f)
            out.FixedPointCurve(iterations.f);
    }
    std::vector<const OverlayBracket*> shown;
    for (const OverlayBracket& bracket : overlay.brackets)
        if (bracket.row <= chosen)
            shown.push_back(&bracket);
    out.Brackets(shown);
    for (const OverlayLine& line : overlay.lines)
        if (line.row <= chosen)
            out.Segment(line.segment, line.row == chosen);
    // Marks come last so that the dots lie on top of the lines.
    for (const OverlayMark& mark : overlay.marks)
        if (mark.row <= chosen)
            out.Iterate(mark.at, mark.row == chosen);
}

std::vector<ValuePoint> IteratesWithin(const HandoutIterations& iterations, PlotRange xRange) {
    std::vector<ValuePoint> points;
    if (iterations.overlay.Empty())
        return points;
    const int chosen = ChosenRow(iterations);
    for (const OverlayMark& mark : iterations.overlay.marks)
        if (mark.row <= chosen && IsFinite(mark.at) && xRange.Contains(mark.at.x))
            points.push_back(mark.at);
    return points;
}
