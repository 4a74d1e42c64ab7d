#include "methods/MethodSteps.h"

#include "expr/Evaluator.h"
#include "methods/LeadingNumber.h"
#include "methods/ReportText.h"

#include <cmath>

bool EvaluateFinite(const Program& f, double x, double& value) {
    value = f.Evaluate(x);
    if (EvalStatus != EvalResult::Ok)
        return false;
    return CheckFinite(value);
}

bool CheckFinite(double value) {
    if (std::isfinite(value))
        return true;
    EvalStatus = EvalResult::Undefined;
    return false;
}

double RelativeError(double xn, double xp) {
    return std::fabs((xn - xp) / xn * 100.0);
}

double BeginThreeColumnTable(const std::string& toleranceText, ReportSink& sink) {
    sink.AddHeader(ThreeColumnTableHeader());
    return ReadLeadingNumber(toleranceText);
}

double BeginFiveColumnTable(const std::string& toleranceText, ReportSink& sink) {
    sink.AddHeader(FiveColumnTableHeader());
    return ReadLeadingNumber(toleranceText);
}

void WriteRoot(double root, bool exact, ReportSink& sink) {
    const std::string text = RootText(root);
    sink.AddLine(text + (exact ? kExactSuffix : kApproximateSuffix));
    sink.SetRootText(text);
}
