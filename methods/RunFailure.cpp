#include "methods/RunFailure.h"

#include "expr/NumberFormat.h"
#include "methods/ReportText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The report's format, which has no exponent; a value it would show as 0 or "INF!" is written
// with one, so that 1e-200 does not read as 0.
std::string Number(double value) {
    const std::string shown = FormatNumber(value, 10, false);
    const bool lost = shown == "0" || shown == "-0" || shown.find("INF!") != std::string::npos;
    if (value == 0.0 || !std::isfinite(value) || !lost)
        return shown;
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 6)
                         .ptr;
    return std::string(buffer.data(), end);
}

bool IsBracketing(RootMethod method) {
    return method == RootMethod::Bisection || method == RootMethod::FalsePosition;
}

// What to change when the run started in the wrong place.
std::string OtherStart(RootMethod method) {
    if (IsBracketing(method))
        return "pruebe otro intervalo [a, b]";
    if (method == RootMethod::Secant)
        return "pruebe otros valores de a y b";
    return "pruebe otro valor inicial a";
}

// What to change when the run went astray from where it started.
std::string CloserStart(RootMethod method) {
    if (IsBracketing(method))
        return "pruebe otro intervalo [a, b]";
    if (method == RootMethod::Secant)
        return "pruebe a y b más cerca de la raíz";
    return "pruebe un valor inicial más cerca de la raíz";
}

// The fixed point's own condition: g(x) = x + f(x) moves toward a fixed point only where it is
// flatter than the line y = x.
constexpr const char* kFixedPointCondition =
    "el punto fijo itera g(x) = x + f(x), que converge solo donde |g'(x)| < 1";

// After "the values grow without bound from row n".
std::string RunAwayAdvice(RootMethod method) {
    if (method == RootMethod::FixedPoint)
        return std::string(": ") + kFixedPointCondition;
    return "; " + CloserStart(method);
}

// After "the tolerance was not met within n iterations".
std::string CapAdvice(RootMethod method) {
    if (method == RootMethod::FixedPoint)
        return std::string(": ") + kFixedPointCondition;
    if (IsBracketing(method))
        return "; pruebe una tolerancia mayor";
    return "; " + CloserStart(method) + " o una tolerancia mayor";
}

} // namespace

std::string RunFailureLine(RootMethod method, const RunFailure& failure) {
    const std::string function = failure.derivative ? "f'(x)" : "f(x)";
    switch (failure.reason) {
    case FailureReason::None:
        return "";
    case FailureReason::SameSign:
        return " f(a) = " + Number(failure.fx) + " y f(b) = " + Number(failure.fx2) +
               " tienen el mismo signo: elija a y b donde f cambie de signo.";
    case FailureReason::ZeroDerivative:
        return " f'(x) = 0 en x = " + Number(failure.x) +
               ": la tangente es horizontal y no corta el eje; " + OtherStart(method) + ".";
    case FailureReason::FlatSecant:
        return " f(x) vale " + Number(failure.fx) + " en x = " + Number(failure.x) +
               " y en x = " + Number(failure.x2) + ": la secante es horizontal; " +
               OtherStart(method) + ".";
    case FailureReason::Undefined:
        return " " + function + " no está definida en x = " + Number(failure.x) + "; " +
               OtherStart(method) + ".";
    case FailureReason::NotReal:
        return " " + function + " no es un número real en x = " + Number(failure.x) + "; " +
               OtherStart(method) + ".";
    case FailureReason::NotFinite:
        return " " + function + " no da un valor finito en x = " + Number(failure.x) + "; " +
               OtherStart(method) + ".";
    case FailureReason::Diverges:
        return " Los valores crecen sin límite desde la fila " + std::to_string(failure.row) +
               RunAwayAdvice(method) + ".";
    case FailureReason::IterationCap:
        return " Sin llegar a la tolerancia en " + std::to_string(failure.row) + " iteraciones" +
               CapAdvice(method) + ".";
    }
    return "";
}

std::vector<std::string> FailureLines(RootMethod method, const RunFailure& failure) {
    std::vector<std::string> lines;
    switch (failure.reason) {
    case FailureReason::None:
        return lines;
    case FailureReason::SameSign:
        lines.push_back(kNoRootInIntervalLine);
        break;
    case FailureReason::Diverges:
    case FailureReason::IterationCap:
        lines.push_back(kNoRootLine);
        break;
    default:
        lines.push_back(kEvaluationFailedLine);
        lines.push_back(kTryAnotherLine);
        break;
    }
    lines.push_back(RunFailureLine(method, failure));
    return lines;
}
