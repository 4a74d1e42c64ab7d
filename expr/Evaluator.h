#pragma once
// Values of trees at real x, in complex arithmetic, with the status of the last evaluation.

#include "expr/ExprNode.h"

#include <complex>

// How an evaluation ended. NeedsComplex never ends one: a real step whose value is not real
// sets it, and the evaluation starts over in complex arithmetic.
enum class EvalResult : int { Ok = 0, Undefined = 2, Imaginary = 5, NeedsComplex = -1 };

// Status of the most recent evaluation; every EvaluateAt resets it.
extern EvalResult EvalStatus;

double EvaluateAt(const ExprNode& tree, double x);
std::complex<double> EvaluateNode(const ExprNode& node, std::complex<double> x);
std::complex<double> ComplexPower(std::complex<double> z, std::complex<double> w);
// Whether v is whole or whole plus j/i with 1 <= j < i <= 9.
bool SmallFraction(double v, int& numerator, int& denominator);
std::complex<double> SinDegrees(std::complex<double> z);
std::complex<double> CosDegrees(std::complex<double> z);
std::complex<double> TanDegrees(std::complex<double> z);
