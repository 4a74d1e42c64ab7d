#pragma once
// The five root-finding methods of the solver and the report each run writes.

#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"
#include "expr/Program.h"
#include "methods/ReportSink.h"
#include "methods/RootMethod.h"
#include "methods/RunFailure.h"

#include <string>

// The derivative Newton-Raphson steps with, simplified: the derivative of f as evaluated in
// unit, so in degrees sine, cosine and tangent carry the factor pi/180. The windows show and
// plot this same f'.
ExprTree NewtonDerivative(const ExprNode& f, AngleUnit unit = AngleUnit::Degrees);

// The method's title, as its report's first line says it ("Método de la Secante").
const char* RootMethodTitle(RootMethod method);

// One run: clears the sink, writes the title, header and rule, the rows and the closing lines,
// the last of them saying why a run without a root failed and what to change. f and fPrime are
// the compiled function and the compiled NewtonDerivative of f; only Newton-Raphson reads
// fPrime. A null program counts as an invalid function. The tolerance is in percent, as text: one
// that is not a number greater than 0 is refused before the run, with its reason alone.
void SolveEquation(RootMethod method, bool functionValid, const Program* f, const Program* fPrime,
                   double a, double b, const std::string& toleranceText, ReportSink& sink);
// The same from the trees, compiled for this run with angles in unit.
void SolveEquation(RootMethod method, bool functionValid, const ExprNode* f, const ExprNode* fPrime,
                   double a, double b, const std::string& toleranceText, ReportSink& sink,
                   AngleUnit unit = AngleUnit::Degrees);

// The method routines: the table and its rows, and the root when there is one; otherwise they
// return why, and write no closing line.
RunFailure RunNewtonRaphson(const Program& f, const Program& fPrime, double a, double tolerance,
                            ReportSink& sink);
RunFailure RunSecant(const Program& f, double a, double b, double tolerance, ReportSink& sink);
RunFailure RunBisection(const Program& f, double a, double b, double tolerance, ReportSink& sink);
RunFailure RunFixedPoint(const Program& f, double a, double tolerance, ReportSink& sink);
RunFailure RunFalsePosition(const Program& f, double a, double b, double tolerance,
                            ReportSink& sink);
