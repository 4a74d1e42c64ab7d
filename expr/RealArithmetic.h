#pragma once
// The steps of evaluation in real arithmetic, shared by the tree walk (EvaluateAt) and the
// compiled programs, so that both give the same value, bit for bit, and the same status.

#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"

#include <limits>

namespace RealArithmetic {

inline constexpr double kEuler = 2.718281828459045;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kDegree = RadiansPerUnit(AngleUnit::Degrees); // pi / 180
inline constexpr double kLog10E = 0.4342944819032518;

// Every NaN result as the one quiet NaN: which NaN an operation on two NaNs keeps depends on
// the order the compiler gives its operands, and the tree walk and the programs must agree.
inline double OneNaN(double value) {
    return value != value ? std::numeric_limits<double>::quiet_NaN() : value;
}

// Whole exponents up to this size are taken by repeated squaring (see WholePower).
inline constexpr int kMaxWholeExponent = 8;

// z^n, n >= 0, by repeated squaring.
inline double PowerBySquaring(double z, int n) {
    double power = 1;
    double square = z;
    for (;;) {
        if (n & 1)
            power *= square;
        n >>= 1;
        if (n == 0)
            return power;
        square *= square;
    }
}

// z^w for a small whole w: an order of magnitude faster than pow and within a few units of
// rounding of it; the real and the complex evaluation both take it. False for other w.
bool WholePower(double z, double w, double& result);
// Whole part plus j/i, 1 <= j < i <= 9, within a few units of rounding of v.
bool SmallFractionOf(double v, double& numerator, int& denominator);
// A real power; sets EvalStatus to Undefined or NeedsComplex when it has no real value.
double RealPower(double z, double w);
// ln z; sets EvalStatus to NeedsComplex for a negative or NaN z.
double RealLn(double z);
// The evaluation in complex arithmetic that EvaluateAt falls back on, with its final status.
double EvaluateComplexPath(const ExprNode& tree, double x, AngleUnit unit);

} // namespace RealArithmetic
