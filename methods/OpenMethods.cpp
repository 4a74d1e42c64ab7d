// Newton-Raphson, secant and fixed point: a run is exact when the new estimate is exactly 0 and
// f is exactly 0 there.
#include "methods/RootFinding.h"

#include "expr/Evaluator.h"
#include "methods/MethodSteps.h"
#include "methods/ReportText.h"

#include <algorithm>

namespace {

// Takes estimate xn of row i against the previous xp: ends the run on a value that is not
// finite, an exact root at zero, the tolerance or the row cap; otherwise writes the row and
// counts it.
bool EndsWithEstimate(const Program& f, int& i, double xn, double xp, double tol,
                      ReportSink& sink) {
    if (!CheckFinite(xn))
        return true;
    if (xn == 0.0) {
        // Zero is a root only where f is 0: a run that passes through 0 (Newton cycling
        // between 0 and 1 on x^3-2x+2) goes on, writing no row for the pass, as the bracketing
        // methods do, since the relative error of 0 has no value.
        double f0 = 0.0;
        if (!EvaluateFinite(f, 0.0, f0))
            return true;
        if (f0 == 0.0) {
            WriteRoot(0.0, true, sink);
            return true;
        }
        if (++i == kIterationCap) {
            sink.AddLine(kNoRootLine);
            return true;
        }
        return false;
    }
    const double error = RelativeError(xn, xp);
    sink.AddRow(ThreeColumnReportRow(i, xn, error));
    if (error < tol) {
        WriteRoot(xn, false, sink);
        return true;
    }
    if (++i == kIterationCap) {
        sink.AddLine(kNoRootLine);
        return true;
    }
    return false;
}

} // namespace

void RunNewtonRaphson(const Program& f, const Program& fPrime, double a,
                      const std::string& toleranceText, ReportSink& sink) {
    const double tol = BeginThreeColumnTable(toleranceText, sink);
    double x = a;
    for (int i = 1;;) {
        const double d = fPrime.Evaluate(x);
        if (d == 0.0) {
            EvalStatus = EvalResult::Undefined;
            return;
        }
        double fx = 0.0;
        if (EvalStatus != EvalResult::Ok || !CheckFinite(d) || !EvaluateFinite(f, x, fx))
            return;
        const double xn = x - fx / d;
        if (EndsWithEstimate(f, i, xn, x, tol, sink))
            return;
        x = xn;
    }
}

void RunSecant(const Program& f, double a, double b, const std::string& toleranceText,
               ReportSink& sink) {
    const double tol = BeginThreeColumnTable(toleranceText, sink);
    if (a == b) {
        sink.AddLine(kSameLimitsLine);
        return;
    }
    double p0 = std::max(a, b);
    double p1 = std::min(a, b);
    for (int i = 1;;) {
        double f0 = 0.0;
        double f1 = 0.0;
        if (!EvaluateFinite(f, p0, f0) || !EvaluateFinite(f, p1, f1))
            return;
        // A run that landed exactly on a root meets it twice, and the secant through the two
        // equal points has no slope: the root is exact.
        if (f1 == 0.0 && f1 - f0 == 0.0) {
            WriteRoot(p1, true, sink);
            return;
        }
        const double xn = p0 - f0 * (p1 - p0) / (f1 - f0);
        if (EndsWithEstimate(f, i, xn, p0, tol, sink))
            return;
        p0 = p1;
        p1 = xn;
    }
}

void RunFixedPoint(const Program& f, double a, const std::string& toleranceText, ReportSink& sink) {
    const double tol = BeginThreeColumnTable(toleranceText, sink);
    double x = a;
    for (int i = 1;;) {
        double fx = 0.0;
        if (!EvaluateFinite(f, x, fx))
            return;
        // g(x) = x + f(x): a fixed point of g is a root of f.
        const double xn = fx + x;
        if (EndsWithEstimate(f, i, xn, x, tol, sink))
            return;
        x = xn;
    }
}
