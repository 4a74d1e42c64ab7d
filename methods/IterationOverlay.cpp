#include "methods/IterationOverlay.h"

#include "expr/Program.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

class Builder {
  public:
    explicit Builder(IterationOverlay& overlay) : overlay_(overlay) {}

    void Line(ValuePoint from, ValuePoint to, int row) {
        if (IsFinite(from) && IsFinite(to))
            overlay_.lines.push_back({{from, to}, row});
    }
    void Mark(ValuePoint at, int row) {
        if (IsFinite(at))
            overlay_.marks.push_back({at, row});
    }
    void Bracket(double lower, double upper, int row) {
        if (std::isfinite(lower) && std::isfinite(upper))
            overlay_.brackets.push_back({std::min(lower, upper), std::max(lower, upper), row});
    }

  private:
    IterationOverlay& overlay_;
};

double Estimate(const ReportRow& row) {
    return row.values.empty() ? NAN : row.values[0];
}

// Each step: x_i on the curve, the tangent down to the axis at x_{i+1}, the vertical up to the
// curve there.
void BuildNewton(Builder& out, double a, const std::vector<ReportRow>& rows, const FunctionOfX& f) {
    double x = a;
    double fx = f(a);
    out.Mark({x, fx}, 0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const double xn = Estimate(rows[r]);
        const double fn = f(xn);
        out.Line({x, fx}, {xn, 0}, r);
        out.Line({xn, 0}, {xn, fn}, r);
        out.Mark({xn, 0}, r);
        out.Mark({xn, fn}, r);
        x = xn;
        fx = fn;
    }
}

// Each step: the chord through the two latest points, drawn over all three of its points, the
// new estimate on the axis among them.
void BuildSecant(Builder& out, double a, double b, const std::vector<ReportRow>& rows,
                 const FunctionOfX& f) {
    double p0 = std::max(a, b);
    double p1 = std::min(a, b);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const double xn = Estimate(rows[r]);
        std::array<ValuePoint, 3> points{ValuePoint{p0, f(p0)}, ValuePoint{p1, f(p1)},
                                         ValuePoint{xn, 0}};
        std::sort(points.begin(), points.end(),
                  [](ValuePoint l, ValuePoint r) { return l.x < r.x; });
        out.Line(points.front(), points.back(), r);
        for (const ValuePoint& p : points)
            out.Mark(p, r);
        p0 = p1;
        p1 = xn;
    }
}

double FalsePositionPoint(double lo, double hi, double flo, double fhi) {
    return hi - fhi * (lo - hi) / (flo - fhi);
}

// The first bracket [lo, hi] with the first estimate, then each row's bracket with its estimate;
// false position draws the chord through the bracket's ends that gives the estimate.
void BuildBracketing(Builder& out, bool falsePosition, double a, double b,
                     const std::vector<ReportRow>& rows, const FunctionOfX& f) {
    auto step = [&](double lo, double hi, double estimate, int row) {
        out.Bracket(lo, hi, row);
        if (falsePosition)
            out.Line({lo, f(lo)}, {hi, f(hi)}, row);
        out.Mark({estimate, 0}, row);
    };
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double first = falsePosition ? FalsePositionPoint(lo, hi, f(lo), f(hi)) : (lo + hi) / 2;
    step(lo, hi, first, 0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::vector<double>& v = rows[r].values;
        if (v.size() >= 3)
            step(v[1], v[2], v[0], r);
    }
}

// The cobweb: from (x_i, x_i) up or down to g at x_i, which is x_{i+1}, across to the line.
void BuildFixedPoint(Builder& out, double a, const std::vector<ReportRow>& rows) {
    double x = a;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const double xn = Estimate(rows[r]);
        out.Line({x, x}, {x, xn}, r);
        out.Line({x, xn}, {xn, xn}, r);
        out.Mark({x, xn}, r);
        x = xn;
    }
}

} // namespace

FunctionOfX FunctionOf(const Program* f) {
    return [f](double x) -> double {
        if (f == nullptr)
            return NAN;
        const double value = f->Evaluate(x);
        return EvalStatus == EvalResult::Ok ? value : NAN;
    };
}

IterationOverlay BuildIterationOverlay(RootMethod method, double a, double b,
                                       const std::vector<ReportRow>& rows, const FunctionOfX& f) {
    IterationOverlay overlay;
    if (rows.empty())
        return overlay;
    overlay.rowCount = static_cast<int>(rows.size());
    Builder out(overlay);
    switch (method) {
    case RootMethod::NewtonRaphson:
        BuildNewton(out, a, rows, f);
        break;
    case RootMethod::Secant:
        BuildSecant(out, a, b, rows, f);
        break;
    case RootMethod::Bisection:
        BuildBracketing(out, false, a, b, rows, f);
        break;
    case RootMethod::FalsePosition:
        BuildBracketing(out, true, a, b, rows, f);
        break;
    case RootMethod::FixedPoint:
        overlay.fixedPoint = true;
        BuildFixedPoint(out, a, rows);
        break;
    }
    return overlay;
}
