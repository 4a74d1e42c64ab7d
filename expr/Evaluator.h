#pragma once
// Values of trees at real x, in complex arithmetic, with the status of the last evaluation.

#include "expr/ExprNode.h"

#include <complex>

enum : int { EVAL_OK = 0, EVAL_UNDEFINED = 2, EVAL_IMAGINARY = 5 };

// Status of the most recent evaluation; every EvaluateAt resets it.
extern int EvalStatus;

double EvaluateAt(const ExprNode& tree, double x);
std::complex<double> EvaluateNode(const ExprNode& node, std::complex<double> x);
std::complex<double> ComplexPower(std::complex<double> z, std::complex<double> w);
// Whether v is whole or whole plus j/i with 1 <= j < i <= 9.
bool SmallFraction(double v, int& numerator, int& denominator);
std::complex<double> SinDegrees(std::complex<double> z);
std::complex<double> CosDegrees(std::complex<double> z);
std::complex<double> TanDegrees(std::complex<double> z);
