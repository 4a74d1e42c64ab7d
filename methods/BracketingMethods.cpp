// Bisection and false position: a point is exact when f is exactly 0 there.
#include "methods/RootFinding.h"

#include "methods/MethodSteps.h"
#include "methods/ReportText.h"

#include <algorithm>
#include <cmath>

namespace {

enum class NewPoint { Midpoint, FalsePosition };

// Signs compared, not multiplied: the product of two tiny values of one sign is 0.
bool OppositeSigns(double u, double v) {
    return (u < 0.0) != (v < 0.0);
}

// The next estimate inside [lo, hi]; false when an evaluation failed or the point is not
// finite, with why in failure.
bool NextPoint(NewPoint kind, const Program& f, double lo, double hi, int row, double& point,
               RunFailure& failure) {
    if (kind == NewPoint::Midpoint) {
        point = (hi + lo) * 0.5;
        return true;
    }
    double fhi = 0.0;
    double flo = 0.0;
    if (!EvaluateFinite(f, hi, fhi, failure) || !EvaluateFinite(f, lo, flo, failure))
        return false;
    point = hi - fhi * (lo - hi) / (flo - fhi);
    if (std::isfinite(point))
        return true;
    failure.reason = FailureReason::Diverges;
    failure.row = row;
    return false;
}

RunFailure RunBracketing(NewPoint kind, const Program& f, double a, double b, double tolerance,
                         ReportSink& sink) {
    BeginFiveColumnTable(sink);
    RunFailure failure;
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    if (a == b) {
        sink.AddLine(kSameLimitsLine);
        return failure;
    }
    double flo = 0.0;
    double fhi = 0.0;
    if (!EvaluateFinite(f, lo, flo, failure) || !EvaluateFinite(f, hi, fhi, failure))
        return failure;
    // A limit where f is 0 is the root itself (false position could draw no chord through two).
    if (flo == 0.0 || fhi == 0.0) {
        WriteRoot(flo == 0.0 ? lo : hi, true, sink);
        return failure;
    }
    if (!OppositeSigns(flo, fhi)) {
        failure.reason = FailureReason::SameSign;
        failure.x = a;
        failure.fx = a == lo ? flo : fhi;
        failure.x2 = b;
        failure.fx2 = b == lo ? flo : fhi;
        return failure;
    }
    double xr = 0.0;
    if (!NextPoint(kind, f, lo, hi, 1, xr, failure))
        return failure;
    for (int i = 2;;) {
        double fxr = 0.0;
        if (!EvaluateFinite(f, lo, flo, failure) || !EvaluateFinite(f, xr, fxr, failure))
            return failure;
        if (flo == 0.0 || fxr == 0.0) {
            WriteRoot(fxr == 0.0 ? xr : lo, true, sink);
            return failure;
        }
        if (OppositeSigns(flo, fxr))
            hi = xr;
        else
            lo = xr;
        double xn = 0.0;
        if (!NextPoint(kind, f, lo, hi, i, xn, failure))
            return failure;
        if (xn != 0.0) {
            const double error = RelativeError(xn, xr);
            sink.AddRow(FiveColumnReportRow(i, xn, lo, hi, error));
            if (error < tolerance) {
                WriteRoot(xn, false, sink);
                return failure;
            }
        }
        xr = xn;
        if (++i == kIterationCap) {
            failure.reason = FailureReason::IterationCap;
            failure.row = kIterationCap - 1;
            return failure;
        }
    }
}

} // namespace

RunFailure RunBisection(const Program& f, double a, double b, double tolerance, ReportSink& sink) {
    return RunBracketing(NewPoint::Midpoint, f, a, b, tolerance, sink);
}

RunFailure RunFalsePosition(const Program& f, double a, double b, double tolerance,
                            ReportSink& sink) {
    return RunBracketing(NewPoint::FalsePosition, f, a, b, tolerance, sink);
}
