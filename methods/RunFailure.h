#pragma once
// Why a root-finding run ended without a root, and the report line that tells the student why
// and what to change.

#include "methods/RootMethod.h"

#include <string>
#include <vector>

enum class FailureReason {
    None,
    // f(a) and f(b) have the same sign: x, fx are a and f(a); x2, fx2 are b and f(b).
    SameSign,
    // Newton's tangent at x is horizontal.
    ZeroDerivative,
    // The secant through x and x2 is horizontal: f is fx at both.
    FlatSecant,
    // f (f' when derivative) has no value at x, has no real value there, or its value is not
    // finite.
    Undefined,
    NotReal,
    NotFinite,
    // The estimates grow past what the report shows: row is the first row left unwritten.
    Diverges,
    // The tolerance was not met within the rows the report allows: row is the last one.
    IterationCap,
};

struct RunFailure {
    FailureReason reason = FailureReason::None;
    double x = 0;
    double fx = 0;
    double x2 = 0;
    double fx2 = 0;
    int row = 0;
    bool derivative = false;
};

// The line, with the report's leading blank, that says why the run failed and what to change;
// empty for FailureReason::None.
std::string RunFailureLine(RootMethod method, const RunFailure& failure);

// The report's closing lines for the failure: its own verdict (no root in the interval, no
// root, or no value at a point and what to try), then RunFailureLine. None for
// FailureReason::None.
std::vector<std::string> FailureLines(RootMethod method, const RunFailure& failure);
