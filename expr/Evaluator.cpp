#include "expr/Evaluator.h"

#include "expr/ConstantTable.h"
#include "expr/RealArithmetic.h"

#include <cmath>
#include <limits>

EvalResult EvalStatus = EvalResult::Ok;

namespace {

using Complex = std::complex<double>;

using RealArithmetic::kDegree;
using RealArithmetic::kEuler;
using RealArithmetic::kLog10E;
using RealArithmetic::kPi;
using RealArithmetic::RealLn;
using RealArithmetic::RealPower;
using RealArithmetic::WholePower;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values with a zero imaginary part combine in real arithmetic throughout: the result is the
// same real number, and an overflow stays an infinity instead of turning into NaN through the
// infinity times zero of the imaginary cross terms.
bool IsReal(Complex z) {
    return z.imag() == 0;
}

Complex Multiply(Complex l, Complex r) {
    if (IsReal(l) && IsReal(r))
        return l.real() * r.real();
    return {l.real() * r.real() - l.imag() * r.imag(), l.real() * r.imag() + l.imag() * r.real()};
}

// Scaled division: divides through by the larger part of the divisor.
Complex Divide(Complex l, Complex r) {
    if (IsReal(l) && IsReal(r))
        return l.real() / r.real();
    const double a = l.real(), b = l.imag(), c = r.real(), d = r.imag();
    if (std::isnan(c) || std::isnan(d))
        return {kNaN, kNaN};
    double ratio, denominator, re, im;
    if (std::fabs(c) >= std::fabs(d)) {
        ratio = d / c;
        denominator = c + d * ratio;
        re = a + b * ratio;
        im = b - a * ratio;
    } else {
        ratio = c / d;
        denominator = c * ratio + d;
        re = a * ratio + b;
        im = b * ratio - a;
    }
    if (denominator == 0 || std::isnan(denominator))
        return {kNaN, kNaN};
    return {re / denominator, im / denominator};
}

Complex Exp(Complex z) {
    if (IsReal(z))
        return std::exp(z.real());
    const double scale = std::exp(z.real());
    if (std::isinf(scale) && std::isfinite(z.real())) {
        // e^a overflows while e^a * cos b may not: apply e^(a/2) twice.
        const double half = std::exp(z.real() / 2);
        return {half * std::cos(z.imag()) * half, half * std::sin(z.imag()) * half};
    }
    return {scale * std::cos(z.imag()), scale * std::sin(z.imag())};
}

// Principal branch: ln|z| + i arg z.
Complex Log(Complex z) {
    if (IsReal(z) && z.real() >= 0)
        return std::log(z.real());                         // ln 0 is -inf, with a zero angle
    const double modulus = std::hypot(z.real(), z.imag()); // scaled: no spurious overflow
    const double angle = std::atan2(z.imag(), z.real());
    if (std::isnan(modulus))
        return {modulus, modulus};
    if (modulus == 0)
        return {-kInf, angle};
    if (std::isinf(modulus))
        return {kInf, angle};
    return {std::log(modulus), angle};
}

// angle: one unit of angle in radians (RadiansPerUnit).
Complex Evaluate(const ExprNode& node, Complex x, double angle) {
    Complex l, r;
    if (node.left) {
        l = Evaluate(*node.left, x, angle);
        if (EvalStatus != EvalResult::Ok)
            return {};
    }
    if (node.right) {
        r = Evaluate(*node.right, x, angle);
        if (EvalStatus != EvalResult::Ok)
            return {};
    }
    switch (node.code) {
    case '+':
        return {l.real() + r.real(), l.imag() + r.imag()};
    case '-':
        return {l.real() - r.real(), l.imag() - r.imag()};
    case '*':
        return Multiply(l, r);
    case '/':
        if (r.real() == 0 && r.imag() == 0) {
            EvalStatus = EvalResult::Undefined;
            return {};
        }
        return Divide(l, r);
    case '^':
        return ComplexPower(l, r);
    case 'e':
        return node.left ? Exp(l) : Complex(kEuler);
    case 'l': {
        Complex ln = Log(l);
        return {ln.real() * kLog10E, ln.imag() * kLog10E};
    }
    case 'n':
        return Log(l);
    case 's':
        return SinOfAngle(l, angle);
    case 'c':
        return CosOfAngle(l, angle);
    case 't':
        return TanOfAngle(l, angle);
    case 'g':
        return {-l.real(), -l.imag()};
    case 'p':
        return kPi;
    case 'x':
        return x;
    case 'f': // indeterminate: a division by zero met while simplifying
        EvalStatus = EvalResult::Undefined;
        return {};
    default:
        if (node.code >= '0' && node.code <= '9')
            return node.code - '0';
        if (ConstantTableData::IsEntryCode(node.code))
            return ConstantTable.values[ConstantTableData::IndexOf(node.code)];
        return {}; // the empty operand has no value of its own
    }
}

// The evaluation while every value is real: each step is the one Evaluate takes for operands
// with a zero imaginary part, so the results agree bit for bit, at a fraction of the cost.
// A step whose value is not real sets NeedsComplex and EvaluateAt starts over with Evaluate.
double EvaluateReal(const ExprNode& node, double x, double angle);

// The commonest operands, x and digits, without a call.
inline double RealOperand(const ExprNode& node, double x, double angle) {
    if (node.IsLeaf()) {
        if (node.code == 'x')
            return x;
        if (node.code >= '0' && node.code <= '9')
            return node.code - '0';
    }
    return EvaluateReal(node, x, angle);
}

double EvaluateReal(const ExprNode& node, double x, double angle) {
    double l = 0, r = 0;
    if (node.left) {
        l = RealOperand(*node.left, x, angle);
        if (EvalStatus != EvalResult::Ok)
            return 0;
    }
    if (node.right) {
        r = RealOperand(*node.right, x, angle);
        if (EvalStatus != EvalResult::Ok)
            return 0;
    }
    switch (node.code) {
    case '+':
        return l + r;
    case '-':
        return l - r;
    case '*':
        return l * r;
    case '/':
        if (r == 0) {
            EvalStatus = EvalResult::Undefined;
            return 0;
        }
        return l / r;
    case '^':
        return RealPower(l, r);
    case 'e':
        return node.left ? std::exp(l) : kEuler;
    case 'l':
        return RealLn(l) * kLog10E;
    case 'n':
        return RealLn(l);
    case 's':
        return std::sin(l * angle);
    case 'c':
        return std::cos(l * angle);
    case 't':
        return std::sin(l * angle) / std::cos(l * angle);
    case 'g':
        return -l;
    case 'p':
        return kPi;
    case 'x':
        return x;
    case 'f':
        EvalStatus = EvalResult::Undefined;
        return 0;
    default:
        if (node.code >= '0' && node.code <= '9')
            return node.code - '0';
        if (ConstantTableData::IsEntryCode(node.code))
            return ConstantTable.values[ConstantTableData::IndexOf(node.code)];
        return 0;
    }
}

} // namespace

namespace RealArithmetic {

// Whole part plus j/i, 1 <= j < i <= 9; the numerator stays a double so that huge whole
// exponents do not overflow an int. The fraction is matched within a few units of rounding
// of v: folded exponents such as 2 + 1/3 = 2.3333333333333335 miss j/i by one unit, and an
// exact test would make a simplified tree undefined where the typed one has a value.
bool SmallFractionOf(double v, double& numerator, int& denominator) {
    if (!(v >= 0) || std::isinf(v))
        return false;
    const double whole = std::trunc(v);
    const double rest = v - whole;
    const double slack = 4 * (std::nextafter(v, HUGE_VAL) - v);
    if (rest <= slack || 1 - rest <= slack) {
        numerator = rest <= slack ? whole : whole + 1;
        denominator = 1;
        return true;
    }
    for (int i = 2; i <= 9; ++i) {
        for (int j = 1; j < i; ++j) {
            if (std::fabs(rest - static_cast<double>(j) / i) <= slack) {
                numerator = j + whole * i;
                denominator = i;
                return true;
            }
        }
    }
    return false;
}

bool WholePower(double z, double w, double& result) {
    if (!(w >= -kMaxWholeExponent && w <= kMaxWholeExponent) || w != std::trunc(w))
        return false;
    const int n = static_cast<int>(w);
    result = n < 0 ? 1.0 / PowerBySquaring(z, -n) : PowerBySquaring(z, n);
    return true;
}

double RealPower(double z, double w) {
    double whole;
    if (WholePower(z, w, whole))
        return whole;
    if (!(z < 0))
        return std::pow(z, w);
    if (w < 0)
        return 1.0 / RealPower(z, -w);
    double numerator;
    int denominator;
    if (!SmallFractionOf(w, numerator, denominator)) {
        EvalStatus = EvalResult::Undefined;
        return 0;
    }
    const double p = std::pow(z, numerator);
    const double root = std::pow(std::fabs(p), 1.0 / denominator);
    if (p < 0 && denominator % 2 == 0) {
        EvalStatus = EvalResult::NeedsComplex;
        return 0;
    }
    return p < 0 ? -root : root;
}

double RealLn(double z) {
    if (!(z >= 0)) {
        EvalStatus = EvalResult::NeedsComplex;
        return 0;
    }
    return std::log(z);
}

} // namespace RealArithmetic

double EvaluateAt(const ExprNode& tree, double x, AngleUnit unit) {
    EvalStatus = EvalResult::Ok;
    const double real = EvaluateReal(tree, x, RadiansPerUnit(unit));
    if (EvalStatus == EvalResult::Ok)
        return RealArithmetic::OneNaN(real);
    if (EvalStatus != EvalResult::NeedsComplex)
        return 0;
    return RealArithmetic::EvaluateComplexPath(tree, x, unit);
}

double RealArithmetic::EvaluateComplexPath(const ExprNode& tree, double x, AngleUnit unit) {
    EvalStatus = EvalResult::Ok;
    const Complex value = Evaluate(tree, x, RadiansPerUnit(unit));
    if (EvalStatus != EvalResult::Ok)
        return 0;
    if (value.imag() != 0 && !std::isnan(value.imag()))
        EvalStatus = EvalResult::Imaginary;
    return RealArithmetic::OneNaN(value.real());
}

std::complex<double> EvaluateNode(const ExprNode& node, std::complex<double> x, AngleUnit unit) {
    return Evaluate(node, x, RadiansPerUnit(unit));
}

std::complex<double> ComplexPower(std::complex<double> z, std::complex<double> w) {
    const bool wReal = w.imag() == 0, zReal = z.imag() == 0;
    double whole;
    if (wReal && zReal && WholePower(z.real(), w.real(), whole))
        return whole;
    if (!wReal || !zReal || !(z.real() < 0)) {
        if (wReal && zReal)
            return std::pow(z.real(), w.real()); // whole powers exact, 0^0 = 1
        if (wReal)
            return Exp(Multiply(w, Log(z)));
        if (zReal)
            return Exp(Multiply(w, std::log(z.real())));
        return Exp(Multiply(w, Log(z)));
    }
    // A negative real number to a real power: defined for small fractions only.
    if (w.real() < 0)
        return Divide(1.0, ComplexPower(z, -w.real()));
    double numerator;
    int denominator;
    if (!RealArithmetic::SmallFractionOf(w.real(), numerator, denominator)) {
        EvalStatus = EvalResult::Undefined;
        return {};
    }
    const double p = std::pow(z.real(), numerator);
    const double root = std::pow(std::fabs(p), 1.0 / denominator);
    if (p < 0)
        return denominator % 2 == 1 ? Complex(-root, 0) : Complex(0, root);
    return root;
}

bool SmallFraction(double v, int& numerator, int& denominator) {
    double num;
    int den;
    if (!RealArithmetic::SmallFractionOf(v, num, den) || num > std::numeric_limits<int>::max())
        return false;
    numerator = static_cast<int>(num);
    denominator = den;
    return true;
}

std::complex<double> SinOfAngle(std::complex<double> z, double angle) {
    const double a = z.real() * angle, b = z.imag() * angle;
    if (b == 0)
        return std::sin(a);
    return {std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b)};
}

std::complex<double> CosOfAngle(std::complex<double> z, double angle) {
    const double a = z.real() * angle, b = z.imag() * angle;
    if (b == 0)
        return std::cos(a);
    return {std::cos(a) * std::cosh(b), -(std::sin(a) * std::sinh(b))};
}

std::complex<double> TanOfAngle(std::complex<double> z, double angle) {
    return Divide(SinOfAngle(z, angle), CosOfAngle(z, angle));
}

std::complex<double> SinDegrees(std::complex<double> z) {
    return SinOfAngle(z, kDegree);
}

std::complex<double> CosDegrees(std::complex<double> z) {
    return CosOfAngle(z, kDegree);
}

std::complex<double> TanDegrees(std::complex<double> z) {
    return TanOfAngle(z, kDegree);
}
