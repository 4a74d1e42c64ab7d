#pragma once
// What the solver checks before a run: a function to solve, and limits and a tolerance that
// read as numbers. A field that does not read as a number is refused in words, never taken as
// another number ("1,5,3" is not 1.5, "abc" is not 0).

#include "methods/ReportSink.h"
#include "methods/RootMethod.h"

#include <optional>
#include <string>
#include <string_view>

// The whole text as a number: blanks around it, an optional sign, digits with one decimal
// point or one decimal comma, an optional exponent. None for anything else, and for a number
// too large for a double.
std::optional<double> ReadNumberField(std::string_view text);

enum class SolveRefusal {
    None,
    NoFunction,
    InvalidFunction,
    FirstLimitEmpty,
    FirstLimitNotNumber,
    SecondLimitEmpty,
    SecondLimitNotNumber,
    ToleranceEmpty,
    ToleranceNotNumber,
    ToleranceNotPositive,
};

struct SolveInput {
    SolveRefusal refusal = SolveRefusal::None;
    // The limits read, when there is no refusal; b is a for the one-point methods.
    double a = 0.0;
    double b = 0.0;
};

// Checks, in this order, the function, the first limit, the second limit when the method
// brackets or needs two points, and the tolerance (CheckTolerance).
SolveInput CheckSolveInput(RootMethod method, bool functionValid, std::string_view functionText,
                           std::string_view firstLimit, std::string_view secondLimit,
                           std::string_view tolerance);

// The tolerance alone: empty, not a number, or not greater than 0 (no run could meet it).
SolveRefusal CheckTolerance(std::string_view tolerance);

// The report line of a refusal, with its leading blank as the report's messages have.
std::string_view SolveRefusalText(SolveRefusal refusal);
// Why the engine refuses a function text, as a report line.
std::string_view FunctionRefusalText(const std::string& text);

// The report of a refused run: the readout and the list cleared, then the refusal's line; an
// invalid function keeps its usual line and adds why.
void ReportSolveRefusal(SolveRefusal refusal, const std::string& functionText, ReportSink& sink);
