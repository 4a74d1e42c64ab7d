#pragma once
// One step of a root-finding run worked out: the method's formula for a report row, then the
// same with the numbers of the step substituted, then the row's estimate, so that a student can
// check the row by hand. Numbers as the report shows them (10 digits). No Qt.

#include "methods/IterationOverlay.h"
#include "methods/ReportSink.h"
#include "methods/RootMethod.h"

#include <cstddef>
#include <string>
#include <vector>

// Row `row` of a run of `method` from the limits a and b as the run read them, with the rows it
// reported (their values as computed). f is the run's function and fPrime the derivative Newton
// steps with, so the substituted numbers are those the run computed. Empty when the row is out
// of range or a value of the step is not finite.
std::string WorkedStepLine(RootMethod method, double a, double b,
                           const std::vector<ReportRow>& rows, std::size_t row,
                           const FunctionOfX& f, const FunctionOfX& fPrime);

// A number as the worked steps show it: 10 digits, a 0 before a bare decimal point, a true
// minus sign.
std::string StepNumber(double value);

// n as subscript digits (x₁, x₋₁).
std::string Subscript(int n);
