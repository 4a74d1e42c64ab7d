/*
 * Runs one root-finding method from start to finish and writes its report to a sink. The overload
 * taking trees compiles them and hands over to the one taking programs, which clears the sink,
 * checks its input, writes the title and calls the method's routine. That routine writes the table
 * and any root; the failure it returns is turned into the closing lines here.
 */
#include "methods/RootFinding.h"

#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Simplifier.h"
#include "methods/ReportText.h"
#include "methods/SolveInput.h"

#include <vector>

namespace {

struct MethodLayout {
    const char* title;
    std::vector<int> tabStops;
};

// There is one tab stop fewer than columns, since the first column starts at the edge: two stops
// for three columns, four for five. False position is the default case.
MethodLayout LayoutOf(RootMethod method) {
    switch (method) {
    case RootMethod::NewtonRaphson:
        return {"Método de Newton Raphson", {20, 80}};
    case RootMethod::Secant:
        return {"Método de la Secante", {20, 80}};
    case RootMethod::Bisection:
        return {"Método de la Bisección", {20, 55, 90, 125}};
    case RootMethod::FixedPoint:
        return {"Método del Punto Fijo", {20, 80}};
    default:
        return {"Método de la Regla Falsa", {20, 55, 90, 125}};
    }
}

} // namespace

// The title points to a string literal, so it stays valid after the temporary layout is gone.
const char* RootMethodTitle(RootMethod method) {
    return LayoutOf(method).title;
}

ExprTree NewtonDerivative(const ExprNode& f, AngleUnit unit) {
    ExprTree derivative = DifferentiateIn(f, unit);
    SimplifyFully(*derivative);
    return derivative;
}

void SolveEquation(RootMethod method, bool functionValid, const ExprNode* f, const ExprNode* fPrime,
                   double a, double b, const std::string& toleranceText, ReportSink& sink,
                   AngleUnit unit) {
    // A missing tree gets an empty Program, but it is passed on as a null pointer, so the other
    // overload reports an invalid function. Both programs live until that call returns.
    const Program fProgram = f ? Program(*f, unit) : Program();
    const Program fPrimeProgram = fPrime ? Program(*fPrime, unit) : Program();
    SolveEquation(method, functionValid, f ? &fProgram : nullptr, fPrime ? &fPrimeProgram : nullptr,
                  a, b, toleranceText, sink);
}

void SolveEquation(RootMethod method, bool functionValid, const Program* f, const Program* fPrime,
                   double a, double b, const std::string& toleranceText, ReportSink& sink) {
    // The old root and lines go before any check, so a refused run does not leave an earlier
    // result on show. EvalStatus is shared state and is reset for the same reason.
    sink.SetRootText("");
    sink.ClearLines();
    EvalStatus = EvalResult::Ok;
    const bool needsDerivative = method == RootMethod::NewtonRaphson;
    if (!functionValid || f == nullptr || (needsDerivative && fPrime == nullptr)) {
        sink.AddLine(kInvalidFunctionLine);
        return;
    }
    // After this test the default case of the switch below can only be false position.
    if (method < RootMethod::NewtonRaphson || method > RootMethod::FalsePosition)
        return;
    // A tolerance of 0 or less is never met: the run would fill the report to its last row.
    const SolveRefusal toleranceRefusal = CheckTolerance(toleranceText);
    if (toleranceRefusal != SolveRefusal::None) {
        sink.AddLine(std::string(SolveRefusalText(toleranceRefusal)));
        return;
    }
    // The text has passed CheckTolerance by now; the fallback merely unwraps the optional.
    const double tolerance = ReadNumberField(toleranceText).value_or(0.0);
    const MethodLayout layout = LayoutOf(method);
    // The stops apply to later lines, so they are set before the table is written.
    sink.SetTabStops(layout.tabStops);
    sink.AddLine(layout.title);
    RunFailure failure;
    switch (method) {
    case RootMethod::NewtonRaphson:
        failure = RunNewtonRaphson(*f, *fPrime, a, tolerance, sink);
        break;
    case RootMethod::Secant:
        failure = RunSecant(*f, a, b, tolerance, sink);
        break;
    case RootMethod::Bisection:
        failure = RunBisection(*f, a, b, tolerance, sink);
        break;
    case RootMethod::FixedPoint:
        failure = RunFixedPoint(*f, a, tolerance, sink);
        break;
    default:
        failure = RunFalsePosition(*f, a, b, tolerance, sink);
        break;
    }
    // FailureLines is empty when the reason is None, so a run that found its root gets no extra
    // line.
    for (const std::string& line : FailureLines(method, failure))
        sink.AddLine(line);
}
