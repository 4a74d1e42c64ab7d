#pragma once
// Values of trees at real x, in complex arithmetic, with the status of the last evaluation.

#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"

#include <complex>

// How an evaluation ended. NeedsComplex never ends one: a real step whose value is not real
// sets it, and the evaluation starts over in complex arithmetic.
enum class EvalResult : int { Ok = 0, Undefined = 2, Imaginary = 5, NeedsComplex = -1 };

// Status of the most recent evaluation; every EvaluateAt resets it.
extern EvalResult EvalStatus;

// Sine, cosine and tangent read their angles in unit.
double EvaluateAt(const ExprNode& tree, double x, AngleUnit unit = AngleUnit::Degrees);
std::complex<double> EvaluateNode(const ExprNode& node, std::complex<double> x,
                                  AngleUnit unit = AngleUnit::Degrees);
std::complex<double> ComplexPower(std::complex<double> z, std::complex<double> w);
// Whether v is whole or whole plus j/i with 1 <= j < i <= 9.
bool SmallFraction(double v, int& numerator, int& denominator);
// angle: one unit of angle in radians (RadiansPerUnit).
std::complex<double> SinOfAngle(std::complex<double> z, double angle);
std::complex<double> CosOfAngle(std::complex<double> z, double angle);
std::complex<double> TanOfAngle(std::complex<double> z, double angle);
std::complex<double> SinDegrees(std::complex<double> z);
std::complex<double> CosDegrees(std::complex<double> z);
std::complex<double> TanDegrees(std::complex<double> z);
