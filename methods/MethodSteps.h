#pragma once
// Steps shared by the root-finding routines.

#include "expr/Program.h"
#include "methods/ReportSink.h"
#include "methods/RunFailure.h"

#include <string>

// Rows are numbered up to kIterationCap - 1; reaching the cap ends the run.
inline constexpr int kIterationCap = 150;

// f(x) into value. False when the evaluation failed or its value is not finite (an infinite or
// undefined value can neither be compared nor shown as a root), with why in failure; derivative
// says the program is f'.
bool EvaluateFinite(const Program& f, double x, double& value, RunFailure& failure,
                    bool derivative = false);

// |xn - xp| / xn in percent; xn must not be 0.
double RelativeError(double xn, double xp);

// An estimate that is not finite, or that has grown from xp past what the report's rows can
// show: the run has run away.
bool RunsAway(double xn, double xp);

// The header and rule of the table.
void BeginThreeColumnTable(ReportSink& sink);
void BeginFiveColumnTable(ReportSink& sink);

// The closing line and the root readout.
void WriteRoot(double root, bool exact, ReportSink& sink);
