// Bisection and false position: a point is exact when f(lower) * f(point) is exactly 0.
#include "methods/RootFinding.h"

#include "expr/Evaluator.h"
#include "methods/MethodSteps.h"
#include "methods/ReportText.h"

#include <algorithm>

namespace {

enum class NewPoint { Midpoint, FalsePosition };

// The next estimate inside [lo, hi]; false when an evaluation failed or the point is not
// finite (f(lo) = f(hi) divides by zero).
bool NextPoint(NewPoint kind, const Program& f, double lo, double hi, double& point) {
    if (kind == NewPoint::Midpoint) {
        point = (hi + lo) * 0.5;
        return true;
    }
    double fhi = 0.0;
    double flo = 0.0;
    if (!EvaluateFinite(f, hi, fhi) || !EvaluateFinite(f, lo, flo))
        return false;
    point = hi - fhi * (lo - hi) / (flo - fhi);
    return CheckFinite(point);
}

void RunBracketing(NewPoint kind, const Program& f, double a, double b,
                   const std::string& toleranceText, ReportSink& sink) {
    const double tol = BeginFiveColumnTable(toleranceText, sink);
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    if (a == b) {
        sink.AddLine(kSameLimitsLine);
        return;
    }
    double flo = 0.0;
    double fhi = 0.0;
    if (!EvaluateFinite(f, lo, flo) || !EvaluateFinite(f, hi, fhi))
        return;
    if (flo * fhi > 0.0) {
        sink.AddLine(kNoRootInIntervalLine);
        return;
    }
    double xr = 0.0;
    if (!NextPoint(kind, f, lo, hi, xr))
        return;
    for (int i = 2;;) {
        double fxr = 0.0;
        if (!EvaluateFinite(f, lo, flo) || !EvaluateFinite(f, xr, fxr))
            return;
        const double p = flo * fxr;
        if (p == 0.0) {
            // A zero product may come from f(lo) = 0: then lo is the root, not xr.
            WriteRoot(fxr != 0.0 && flo == 0.0 ? lo : xr, true, sink);
            return;
        }
        if (p < 0.0)
            hi = xr;
        else
            lo = xr;
        double xn = 0.0;
        if (!NextPoint(kind, f, lo, hi, xn))
            return;
        if (xn != 0.0) {
            const double error = RelativeError(xn, xr);
            sink.AddRow(FiveColumnReportRow(i, xn, lo, hi, error));
            if (error < tol) {
                WriteRoot(xn, false, sink);
                return;
            }
        }
        xr = xn;
        if (++i == kIterationCap) {
            sink.AddLine(kNoRootLine);
            return;
        }
    }
}

} // namespace

void RunBisection(const Program& f, double a, double b, const std::string& toleranceText,
                  ReportSink& sink) {
    RunBracketing(NewPoint::Midpoint, f, a, b, toleranceText, sink);
}

void RunFalsePosition(const Program& f, double a, double b, const std::string& toleranceText,
                      ReportSink& sink) {
    RunBracketing(NewPoint::FalsePosition, f, a, b, toleranceText, sink);
}
