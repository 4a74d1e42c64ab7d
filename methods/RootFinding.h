#pragma once
// The five root-finding methods of the solver and the report each run writes.

#include "expr/ExprNode.h"
#include "expr/Program.h"
#include "methods/ReportSink.h"
#include "methods/RootMethod.h"

#include <string>

// The derivative Newton-Raphson steps with: trigonometric functions take degrees, so their
// derivatives carry the factor pi/180 that the displayed f' leaves out. Simplified.
ExprTree NewtonDerivative(const ExprNode& f);

// One run: clears the sink, writes the title, header and rule, the rows and the closing line.
// f and fPrime are the compiled function and the compiled NewtonDerivative of f; only
// Newton-Raphson reads fPrime. A null program counts as an invalid function. The tolerance is
// in percent, as text.
void SolveEquation(RootMethod method, bool functionValid, const Program* f, const Program* fPrime,
                   double a, double b, const std::string& toleranceText, ReportSink& sink);
// The same from the trees, compiled for this run.
void SolveEquation(RootMethod method, bool functionValid, const ExprNode* f, const ExprNode* fPrime,
                   double a, double b, const std::string& toleranceText, ReportSink& sink);

// The method routines. Each returns after its last line, or early with EvalStatus not Ok
// when an evaluation failed or gave a value that is not finite.
void RunNewtonRaphson(const Program& f, const Program& fPrime, double a,
                      const std::string& toleranceText, ReportSink& sink);
void RunSecant(const Program& f, double a, double b, const std::string& toleranceText,
               ReportSink& sink);
void RunBisection(const Program& f, double a, double b, const std::string& toleranceText,
                  ReportSink& sink);
void RunFixedPoint(const Program& f, double a, const std::string& toleranceText, ReportSink& sink);
void RunFalsePosition(const Program& f, double a, double b, const std::string& toleranceText,
                      ReportSink& sink);
