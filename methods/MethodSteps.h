#pragma once
// Steps shared by the root-finding routines.

#include "expr/Program.h"
#include "methods/ReportSink.h"

#include <string>

// Rows are numbered up to kIterationCap - 1; reaching the cap ends the run.
inline constexpr int kIterationCap = 150;

// f(x) into value. False, with EvalStatus not Ok, when the evaluation failed or its value is
// not finite: an infinite or undefined value can neither be compared nor shown as a root.
bool EvaluateFinite(const Program& f, double x, double& value);
// False, with EvalStatus set to Undefined, for an estimate that is not finite (a zero
// denominator or an overflow).
bool CheckFinite(double value);

// |xn - xp| / xn in percent; xn must not be 0.
double RelativeError(double xn, double xp);

// Writes the header and rule of the table and returns the tolerance read from its text.
double BeginThreeColumnTable(const std::string& toleranceText, ReportSink& sink);
double BeginFiveColumnTable(const std::string& toleranceText, ReportSink& sink);

// The closing line and the root readout.
void WriteRoot(double root, bool exact, ReportSink& sink);
