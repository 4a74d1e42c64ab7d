/*
 * Checks function values and estimates for root-finding runs, and writes the table headers and the
 * closing root to the report sink.
 */
#include "methods/MethodSteps.h"

#include "expr/Evaluator.h"
#include "methods/ReportText.h"

#include <cmath>

bool EvaluateFinite(const Program& f, double x, double& value, RunFailure& failure,
                    bool derivative) {
    // EvalStatus must be read right after this call, before another evaluation can change it. The
    // value is stored even when the result is false.
    value = f.Evaluate(x);
    if (EvalStatus == EvalResult::Ok && std::isfinite(value))
        return true;
    failure.reason = EvalStatus == EvalResult::Imaginary ? FailureReason::NotReal
                     : EvalStatus == EvalResult::Ok      ? FailureReason::NotFinite
                                                         : FailureReason::Undefined;
    failure.x = x;
    failure.derivative = derivative;
    return false;
}

double RelativeError(double xn, double xp) {
    // The newer estimate is the reference: 2 after 1.9 gives 5 percent.
    return std::fabs((xn - xp) / xn * 100.0);
}

bool RunsAway(double xn, double xp) {
    if (!std::isfinite(xn))
        return true;
    // An estimate too large for the rows is tolerated while its size is not growing, since the run
    // may be coming back.
    return std::fabs(xn) > std::fabs(xp) && !ShownInRows(xn);
}

void BeginThreeColumnTable(ReportSink& sink) {
    sink.AddHeader(ThreeColumnTableHeader());
}

void BeginFiveColumnTable(ReportSink& sink) {
    sink.AddHeader(FiveColumnTableHeader());
}

void WriteRoot(double root, bool exact, ReportSink& sink) {
    const std::string text = RootText(root);
    sink.AddLine(text + (exact ? kExactSuffix : kApproximateSuffix));
    sink.SetRootText(text);
}
