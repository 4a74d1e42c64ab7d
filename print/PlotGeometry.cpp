#include "print/PlotGeometry.h"

#include "expr/Evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// A jump that is still larger than this part of the range after so many halvings is a pole:
// a continuous function's step shrinks with the step.
constexpr double kJumpPart = 0.25;
constexpr int kHalvings = 48;

// Far-off points are pulled to this many box heights outside, so that pixel arithmetic stays
// finite; the part of a segment inside the box does not move visibly.
constexpr double kFarOff = 1e6;

bool RealAt(const Program& f, double x, double& y) {
    y = f.Evaluate(x);
    return EvalStatus == EvalResult::Ok && std::isfinite(y);
}

// Whether f jumps between a and b by more than `jump`, however finely the step is cut.
bool JumpsAcross(const Program& f, double a, double fa, double b, double fb, double jump,
                 std::size_t& budget) {
    for (int level = 0; level < kHalvings; ++level) {
        if (std::fabs(fb - fa) <= jump)
            return false;
        if (budget == 0)
            return true;
        --budget;
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b)
            return true;
        double fm = 0;
        if (!RealAt(f, m, fm))
            return true;
        if (std::fabs(fm - fa) >= std::fabs(fb - fm)) {
            b = m;
            fb = fm;
        } else {
            a = m;
            fa = fm;
        }
    }
    return std::fabs(fb - fa) > jump;
}

// Liang-Barsky: the part of the segment p-q inside the box, or false when none is.
bool ClipToBox(PixelPoint& p, PixelPoint& q, const PlotBox& box) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    double t0 = 0;
    double t1 = 1;
    const std::array<double, 4> edgeP = {-dx, dx, -dy, dy};
    const std::array<double, 4> edgeQ = {p.x - box.left, box.left + box.width - p.x, p.y - box.top,
                                         box.top + box.height - p.y};
    for (std::size_t i = 0; i < 4; ++i) {
        if (edgeP[i] == 0) {
            if (edgeQ[i] < 0)
                return false;
            continue;
        }
        const double t = edgeQ[i] / edgeP[i];
        if (edgeP[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const PixelPoint start = p;
    if (t1 < 1)
        q = {start.x + t1 * dx, start.y + t1 * dy};
    if (t0 > 0)
        p = {start.x + t0 * dx, start.y + t0 * dy};
    return true;
}

double Percentile(const std::vector<double>& sorted, double part) {
    const double at = part * static_cast<double>(sorted.size() - 1);
    return sorted[static_cast<std::size_t>(std::lround(at))];
}

} // namespace

CurveSamples SampleCurve(const Program& f, PlotRange xRange, int count) {
    count = std::max(count, 1);
    CurveSamples samples;
    samples.xs.resize(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i)
        samples.xs[static_cast<std::size_t>(i)] =
            i == count ? xRange.max : xRange.min + xRange.Span() * i / count;
    samples.ys.resize(samples.xs.size());
    std::vector<EvalResult> statuses(samples.xs.size());
    f.EvaluateSweep(samples.xs, samples.ys, statuses);
    samples.real.resize(samples.xs.size());
    for (std::size_t i = 0; i < samples.xs.size(); ++i)
        samples.real[i] = statuses[i] == EvalResult::Ok && std::isfinite(samples.ys[i]);
    return samples;
}

PlotRange ChooseValueRange(const std::vector<const CurveSamples*>& curves) {
    std::vector<double> values;
    for (const CurveSamples* curve : curves)
        for (std::size_t i = 0; i < curve->ys.size(); ++i)
            if (curve->real[i])
                values.push_back(curve->ys[i]);
    if (values.empty())
        return {-1, 1};
    std::sort(values.begin(), values.end());
    const double low = Percentile(values, 0.1);
    const double high = Percentile(values, 0.9);
    const double margin = 1.5 * (high - low);
    double lo = high;
    double hi = low;
    for (double v : values) {
        if (v >= low - margin && v <= high + margin) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    const double span = hi - lo;
    if (!(span > 1e-12 * std::max(1.0, std::fabs(lo)))) {
        const double half = std::max(1.0, 0.1 * std::fabs(lo));
        return {lo - half, lo + half};
    }
    if (lo > 0 && lo <= span / 3)
        lo = 0;
    if (hi < 0 && -hi <= span / 3)
        hi = 0;
    const double pad = (hi - lo) / 20;
    return {lo - pad, hi + pad};
}

double PixelX(double x, PlotRange xRange, const PlotBox& box) {
    return box.left + (x - xRange.min) / xRange.Span() * box.width;
}

double PixelY(double y, PlotRange yRange, const PlotBox& box) {
    const double limit = kFarOff * yRange.Span();
    y = std::clamp(y, yRange.min - limit, yRange.max + limit);
    return box.top + (yRange.max - y) / yRange.Span() * box.height;
}

std::vector<Polyline> TraceCurve(const Program& f, const CurveSamples& samples, PlotRange xRange,
                                 PlotRange yRange, const PlotBox& box, std::size_t refineBudget) {
    std::vector<Polyline> lines;
    const double jump = kJumpPart * yRange.Span();
    bool continuing = false; // the last polyline ends at this step's start
    for (std::size_t i = 0; i + 1 < samples.xs.size(); ++i) {
        if (!samples.real[i] || !samples.real[i + 1] ||
            JumpsAcross(f, samples.xs[i], samples.ys[i], samples.xs[i + 1], samples.ys[i + 1], jump,
                        refineBudget)) {
            continuing = false;
            continue;
        }
        PixelPoint p{PixelX(samples.xs[i], xRange, box), PixelY(samples.ys[i], yRange, box)};
        PixelPoint q{PixelX(samples.xs[i + 1], xRange, box),
                     PixelY(samples.ys[i + 1], yRange, box)};
        const PixelPoint end = q;
        if (!ClipToBox(p, q, box)) {
            continuing = false;
            continue;
        }
        if (!continuing || lines.back().back() != p)
            lines.push_back({p});
        lines.back().push_back(q);
        continuing = q == end;
    }
    return lines;
}

namespace {

// The x values a run's row shows: its iterates, line ends and bracket ends.
std::vector<std::vector<double>> XsByRow(const IterationOverlay& overlay) {
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(overlay.rowCount));
    auto add = [&rows](int row, double x) {
        if (row >= 0 && row < static_cast<int>(rows.size()) && std::isfinite(x))
            rows[static_cast<std::size_t>(row)].push_back(x);
    };
    for (const OverlayMark& mark : overlay.marks)
        add(mark.row, mark.at.x);
    for (const OverlayLine& line : overlay.lines) {
        add(line.row, line.segment.from.x);
        add(line.row, line.segment.to.x);
    }
    for (const OverlayBracket& bracket : overlay.brackets) {
        add(bracket.row, bracket.lower);
        add(bracket.row, bracket.upper);
    }
    return rows;
}

constexpr double kRunAwayFactor = 20;
constexpr double kConstructionMargin = 0.1;
// A construction narrower than this part of its distance from 0 is rounding, not width: a run
// that starts on its root, or iterates that are equal.
constexpr double kNoWidth = 1e-9;
// Beyond this a range's span would no longer be a finite number.
constexpr double kFarthest = 1e307;

bool HasNoWidth(double lo, double hi) {
    return !(hi - lo > kNoWidth * std::max({1.0, std::fabs(lo), std::fabs(hi)}));
}

} // namespace

PlotRange ConstructionRange(const IterationOverlay& overlay, double a, double b) {
    // A start that is not a number cannot be shown; the iterates alone frame the run then.
    double lo = std::isfinite(a) ? a : b;
    double hi = std::isfinite(b) ? b : a;
    if (lo > hi)
        std::swap(lo, hi);
    const std::vector<std::vector<double>> rows = XsByRow(overlay);
    double firstWidth = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double rowLo = lo;
        double rowHi = hi;
        for (double x : rows[r]) {
            rowLo = std::isfinite(rowLo) ? std::min(rowLo, x) : x;
            rowHi = std::isfinite(rowHi) ? std::max(rowHi, x) : x;
        }
        if (r > 0 && rowHi - rowLo > kRunAwayFactor * firstWidth)
            break;
        lo = rowLo;
        hi = rowHi;
        if (r == 0)
            firstWidth = std::max(hi - lo, kNoWidth * std::max(1.0, std::fabs(lo)));
    }
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return PlotRange{};
    lo = std::clamp(lo, -kFarthest, kFarthest);
    hi = std::clamp(hi, -kFarthest, kFarthest);
    if (HasNoWidth(lo, hi)) {
        // Nothing to frame but a point: a unit around it (a tenth of it when larger), as a
        // flat curve's values get, so that its ticks read.
        const double centre = lo / 2 + hi / 2;
        const double half = std::max(1.0, 0.1 * std::fabs(centre));
        return {centre - half, centre + half};
    }
    const double margin = kConstructionMargin * (hi - lo);
    return {std::max(lo - margin, -2 * kFarthest), std::min(hi + margin, 2 * kFarthest)};
}
