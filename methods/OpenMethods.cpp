// Newton-Raphson, secant and fixed point: a run is exact when the new estimate is exactly 0 and
// f is exactly 0 there.
#include "methods/RootFinding.h"

#include "methods/MethodSteps.h"
#include "methods/ReportText.h"

#include <algorithm>

namespace {

// Takes estimate xn of row i against the previous xp: ends the run on an estimate that runs
// away, an exact root at zero, the tolerance or the row cap, with why in failure when there is
// no root; otherwise writes the row and counts it.
bool EndsWithEstimate(const Program& f, int& i, double xn, double xp, double tol, ReportSink& sink,
                      RunFailure& failure) {
    // Rows past what the report shows would only fill it with "INF!"; the rows so far stay.
    if (RunsAway(xn, xp)) {
        failure.reason = FailureReason::Diverges;
        failure.row = i;
        return true;
    }
    const auto countRow = [&] {
        if (++i < kIterationCap)
            return false;
        failure.reason = FailureReason::IterationCap;
        failure.row = kIterationCap - 1;
        return true;
    };
    if (xn == 0.0) {
        // Zero is a root only where f is 0: a run that passes through 0 (Newton cycling
        // between 0 and 1 on x^3-2x+2) goes on, writing no row for the pass, as the bracketing
        // methods do, since the relative error of 0 has no value.
        double f0 = 0.0;
        if (!EvaluateFinite(f, 0.0, f0, failure))
            return true;
        if (f0 == 0.0) {
            WriteRoot(0.0, true, sink);
            return true;
        }
        return countRow();
    }
    const double error = RelativeError(xn, xp);
    sink.AddRow(ThreeColumnReportRow(i, xn, error));
    if (error < tol) {
        WriteRoot(xn, false, sink);
        return true;
    }
    return countRow();
}

} // namespace

RunFailure RunNewtonRaphson(const Program& f, const Program& fPrime, double a, double tolerance,
                            ReportSink& sink) {
    BeginThreeColumnTable(sink);
    RunFailure failure;
    double x = a;
    for (int i = 1;;) {
        double fx = 0.0;
        double d = 0.0;
        if (!EvaluateFinite(f, x, fx, failure) || !EvaluateFinite(fPrime, x, d, failure, true))
            return failure;
        if (d == 0.0) {
            // A horizontal tangent through a root (x^2 from 0) still stands on the root.
            if (fx == 0.0) {
                WriteRoot(x, true, sink);
                return failure;
            }
            failure.reason = FailureReason::ZeroDerivative;
            failure.x = x;
            return failure;
        }
        const double xn = x - fx / d;
        if (EndsWithEstimate(f, i, xn, x, tolerance, sink, failure))
            return failure;
        x = xn;
    }
}

RunFailure RunSecant(const Program& f, double a, double b, double tolerance, ReportSink& sink) {
    BeginThreeColumnTable(sink);
    RunFailure failure;
    if (a == b) {
        sink.AddLine(kSameLimitsLine);
        return failure;
    }
    double p0 = std::max(a, b);
    double p1 = std::min(a, b);
    for (int i = 1;;) {
        double f0 = 0.0;
        double f1 = 0.0;
        if (!EvaluateFinite(f, p0, f0, failure) || !EvaluateFinite(f, p1, f1, failure))
            return failure;
        if (f1 == f0) {
            // A run that landed exactly on a root meets it twice, and the secant through the
            // two equal points has no slope: the root is exact.
            if (f1 == 0.0) {
                WriteRoot(p1, true, sink);
                return failure;
            }
            failure.reason = FailureReason::FlatSecant;
            failure.x = p0;
            failure.x2 = p1;
            failure.fx = f0;
            return failure;
        }
        const double xn = p0 - f0 * (p1 - p0) / (f1 - f0);
        if (EndsWithEstimate(f, i, xn, p0, tolerance, sink, failure))
            return failure;
        p0 = p1;
        p1 = xn;
    }
}

RunFailure RunFixedPoint(const Program& f, double a, double tolerance, ReportSink& sink) {
    BeginThreeColumnTable(sink);
    RunFailure failure;
    double x = a;
    for (int i = 1;;) {
        double fx = 0.0;
        if (!EvaluateFinite(f, x, fx, failure))
            return failure;
        // g(x) = x + f(x): a fixed point of g is a root of f.
        const double xn = fx + x;
        if (EndsWithEstimate(f, i, xn, x, tolerance, sink, failure))
            return failure;
        x = xn;
    }
}
