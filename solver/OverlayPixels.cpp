#include "solver/OverlayPixels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kIterateArm = 1;
constexpr int kChosenIterateArm = 2;

// Clamped before rounding: the end of a bracket far out of view lies past any int.
int ClientX(const PlotView& view, double x) {
    const double px = PlotArea::kLeft + view.originX + view.XPixels(x);
    return static_cast<int>(std::lround(std::clamp(px, static_cast<double>(OverlayArea::kLeft),
                                                   static_cast<double>(OverlayArea::kRight))));
}

int ClientY(const PlotView& view, double y) {
    const double py = PlotArea::kTop + view.originY - view.YPixels(y);
    return static_cast<int>(std::lround(std::clamp(py, static_cast<double>(OverlayArea::kTop),
                                                   static_cast<double>(OverlayArea::kBottom))));
}

class PixelLayout {
  public:
    PixelLayout(const PlotView& view, std::vector<PixelLine>& out)
        : view_(view), visible_(VisibleValues(view)), out_(out) {}

    void Segment(const ValueSegment& segment, OverlayInk ink) {
        const std::optional<ValueSegment> cut = ClipSegment(segment, visible_);
        if (!cut)
            return;
        out_.push_back({ClientX(view_, cut->from.x), ClientY(view_, cut->from.y),
                        ClientX(view_, cut->to.x), ClientY(view_, cut->to.y), ink});
    }

    // A small cross, cut at the frame like the lines.
    void Cross(ValuePoint at, OverlayInk ink, int arm) {
        if (!IsFinite(at) || at.x < visible_.left || at.x > visible_.right ||
            at.y < visible_.bottom || at.y > visible_.top)
            return;
        const int x = ClientX(view_, at.x);
        const int y = ClientY(view_, at.y);
        Pixels(x - arm, y, x + arm, y, ink);
        Pixels(x, y - arm, x, y + arm, ink);
    }

    // A bracket's bar at a pixel row under the axis, with a tick at each end that is in view.
    void Bar(const OverlayBracket& bracket, int row, OverlayInk ink) {
        if (row > OverlayArea::kBottom || bracket.upper < visible_.left ||
            bracket.lower > visible_.right)
            return;
        const int left = ClientX(view_, bracket.lower);
        const int right = ClientX(view_, bracket.upper);
        Pixels(left, row, right, row, ink);
        if (bracket.lower >= visible_.left)
            Pixels(left, row - 1, left, row + 1, ink);
        if (bracket.upper <= visible_.right)
            Pixels(right, row - 1, right, row + 1, ink);
    }

    // g(x) = x + f(x) along the columns, broken where it cannot be evaluated or where a step
    // lies wholly above or below the view.
    void FixedPointCurve(const FunctionOfX& f) {
        ValuePoint previous{NAN, NAN};
        for (int k = 0; k < PlotArea::kColumns; ++k) {
            const double x = view_.XOfColumn(view_.FirstColumn() + k);
            const ValuePoint point{x, x + f(x)};
            const bool bothAbove = previous.y > visible_.top && point.y > visible_.top;
            const bool bothBelow = previous.y < visible_.bottom && point.y < visible_.bottom;
            if (!bothAbove && !bothBelow)
                Segment({previous, point}, OverlayInk::Line);
            previous = point;
        }
    }

    const ValueRect& Visible() const { return visible_; }

  private:
    void Pixels(int x0, int y0, int x1, int y1, OverlayInk ink) {
        auto inX = [](int x) { return std::clamp(x, OverlayArea::kLeft, OverlayArea::kRight); };
        auto inY = [](int y) { return std::clamp(y, OverlayArea::kTop, OverlayArea::kBottom); };
        out_.push_back({inX(x0), inY(y0), inX(x1), inY(y1), ink});
    }

    const PlotView& view_;
    ValueRect visible_;
    std::vector<PixelLine>& out_;
};

} // namespace

ValueRect VisibleValues(const PlotView& view) {
    ValueRect rect;
    rect.left = view.XOfColumn(view.ColumnOfClientX(OverlayArea::kLeft));
    rect.right = view.XOfColumn(view.ColumnOfClientX(OverlayArea::kRight));
    rect.top = view.YOfPixels(PlotArea::kTop + view.originY - OverlayArea::kTop);
    rect.bottom = view.YOfPixels(PlotArea::kTop + view.originY - OverlayArea::kBottom);
    return rect;
}

std::vector<PixelLine> LayOutOverlay(const IterationOverlay& overlay, const PlotView& view,
                                     int chosenRow, const FunctionOfX& f) {
    std::vector<PixelLine> out;
    if (overlay.Empty())
        return out;
    const int chosen = std::clamp(chosenRow, 0, overlay.rowCount - 1);
    PixelLayout layout(view, out);
    if (overlay.fixedPoint) {
        const ValueRect& v = layout.Visible();
        layout.Segment({{v.left, v.left}, {v.right, v.right}}, OverlayInk::Line);
        layout.FixedPointCurve(f);
    }

    // The brackets shown stack downwards from the axis (along the nearest edge when the axis is
    // out of view), the first nearest it, so they narrow toward the root like a funnel. When
    // they do not fit they move closer; the oldest give way so the chosen one always shows.
    const int axisRow =
        std::clamp(PlotArea::kTop + view.originY, OverlayArea::kTop, OverlayArea::kBottom);
    std::vector<const OverlayBracket*> shown;
    for (const OverlayBracket& bracket : overlay.brackets)
        if (bracket.row <= chosen)
            shown.push_back(&bracket);
    const int room = OverlayArea::kBottom - axisRow;
    if (!shown.empty() && room > 0) {
        const int count = static_cast<int>(shown.size());
        const int spacing = std::clamp(room / count, 1, OverlayArea::kBracketSpacing);
        const int fitting = std::min(count, room / spacing);
        for (int i = count - fitting; i < count; ++i) {
            const int depth = i - (count - fitting) + 1;
            layout.Bar(*shown[static_cast<std::size_t>(i)], axisRow + depth * spacing,
                       i + 1 == count ? OverlayInk::ChosenLine : OverlayInk::Line);
        }
    }

    for (const OverlayLine& line : overlay.lines)
        if (line.row <= chosen)
            layout.Segment(line.segment,
                           line.row == chosen ? OverlayInk::ChosenLine : OverlayInk::Line);
    for (const OverlayMark& mark : overlay.marks)
        if (mark.row <= chosen) {
            const bool isChosen = mark.row == chosen;
            layout.Cross(mark.at, isChosen ? OverlayInk::ChosenIterate : OverlayInk::Iterate,
                         isChosen ? kChosenIterateArm : kIterateArm);
        }
    return out;
}
