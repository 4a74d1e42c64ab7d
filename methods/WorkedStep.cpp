/*
 * Writes one report row as a formula, its substituted numbers and its result. WorkedStepLine finds
 * the points the step started from: open methods look back through earlier rows with OpenEstimate,
 * while bracketing methods take the limits stored in the row itself. It evaluates f, and fPrime
 * for Newton, at those points and hands the values to the method's own writer. The result shown is
 * the row's stored estimate, not a new calculation, and a value that is not finite makes the line
 * empty.
 */
#include "methods/WorkedStep.h"

#include "expr/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr const char* kMinus = "\u2212";

// A number that follows an operator: in parentheses when negative.
std::string Operand(double value) {
    // The parentheses keep a subtraction readable: 3 minus -2 is written 3 − (−2).
    const std::string text = StepNumber(value);
    return value < 0 ? "(" + text + ")" : text;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::string X(int n) {
    return "x" + Subscript(n);
}

// The estimate x_k of an open method's run as it computed it: the start for k = 0 (for the
// secant the lower limit, with the upper one as x₋₁), the row numbered k, and 0 for a step
// that wrote no row because it passed through 0.
double OpenEstimate(RootMethod method, double a, double b, const std::vector<ReportRow>& rows,
                    std::size_t upTo, int k) {
    // The order in which the limits were given does not matter: with a = 3 and b = 1, x₋₁ is 3 and
    // x₀ is 1, and row 1 is worked from these two.
    if (method == RootMethod::Secant && k == -1)
        return std::max(a, b);
    if (k == 0)
        return method == RootMethod::Secant ? std::min(a, b) : a;
    // Searches backwards from the row before upTo; testing before the decrement keeps the unsigned
    // index from passing below 0.
    for (std::size_t r = upTo; r-- > 0;) {
        // A row without values gives NAN, which the writers' finite test turns into an empty line.
        if (rows[r].iteration == k)
            return rows[r].values.empty() ? NAN : rows[r].values[0];
        // Relies on row numbers that rise: once a smaller one appears, k has no row. With rows 1
        // and 3, asking for 2 from row 3 meets 1, stops and returns 0.
        if (rows[r].iteration < k)
            break;
    }
    return 0.0;
}

// For f = x² - 2 from x₀ = 1, fx is -1 and d is 2, so the numbers read 1 − (−1)/2 = 1.5.
std::string Newton(int n, double x, double fx, double d, double xn) {
    if (!AllFinite({x, fx, d, xn}))
        return {};
    const std::string p = X(n - 1);
    return X(n) + " = " + p + " " + kMinus + " f(" + p + ")/f\u2032(" + p + ") = " + StepNumber(x) +
           " " + kMinus + " " + Operand(fx) + "/" + Operand(d) + " = " + StepNumber(xn);
}

// x0 is the older point and x1 the newer. Values that open a parenthesis use StepNumber, since no
// operator stands before them; those after an operator use Operand.
std::string Secant(int n, double x0, double f0, double x1, double f1, double xn) {
    if (!AllFinite({x0, f0, x1, f1, xn}))
        return {};
    const std::string p0 = X(n - 2);
    const std::string p1 = X(n - 1);
    const std::string m = std::string(" ") + kMinus + " ";
    return X(n) + " = " + p0 + m + "f(" + p0 + ")\u00b7(" + p1 + m + p0 + ")/(f(" + p1 + ")" + m +
           "f(" + p0 + ")) = " + StepNumber(x0) + m + Operand(f0) + "\u00b7(" + StepNumber(x1) + m +
           Operand(x0) + ")/(" + StepNumber(f1) + m + Operand(f0) + ") = " + StepNumber(xn);
}

// The iteration function is g(x) = x + f(x): x = 0.5 with f(x) = -0.25 gives 0.5 + (−0.25) = 0.25.
std::string FixedPoint(int n, double x, double fx, double xn) {
    if (!AllFinite({x, fx, xn}))
        return {};
    const std::string p = X(n - 1);
    return X(n) + " = g(" + p + ") = " + p + " + f(" + p + ") = " + StepNumber(x) + " + " +
           Operand(fx) + " = " + StepNumber(xn);
}

// Shows f at both ends, so the reader can check the signs that justify the interval before halving
// it.
std::string Bisection(int n, double lo, double flo, double hi, double fhi, double xn) {
    if (!AllFinite({lo, flo, hi, fhi, xn}))
        return {};
    return "f(" + StepNumber(lo) + ") = " + StepNumber(flo) + ", f(" + StepNumber(hi) +
           ") = " + StepNumber(fhi) + ": se conserva [" + StepNumber(lo) + ", " + StepNumber(hi) +
           "]; " + X(n) + " = (xl + xu)/2 = (" + StepNumber(lo) + " + " + Operand(hi) +
           ")/2 = " + StepNumber(xn);
}

// The line is written from the upper limit. For f = x² - 2 on [1, 2] it reads 2 − 2·(1 − 2)/(−1 −
// 2), about 1.3333.
std::string FalsePosition(int n, double lo, double flo, double hi, double fhi, double xn) {
    if (!AllFinite({lo, flo, hi, fhi, xn}))
        return {};
    const std::string m = std::string(" ") + kMinus + " ";
    return "[" + StepNumber(lo) + ", " + StepNumber(hi) + "]: " + X(n) + " = xu" + m +
           "f(xu)\u00b7(xl" + m + "xu)/(f(xl)" + m + "f(xu)) = " + StepNumber(hi) + m +
           Operand(fhi) + "\u00b7(" + StepNumber(lo) + m + Operand(hi) + ")/(" + StepNumber(flo) +
           m + Operand(fhi) + ") = " + StepNumber(xn);
}

} // namespace

std::string StepNumber(double value) {
    std::string text = FormatNumber(value, 10, false);
    // The sign comes off first so that the test for a bare point also works on negatives: "-.25"
    // becomes ".25", then "0.25", then "−0.25".
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    // A written step reads 0.25 where the report's columns save the room of the 0.
    if (!text.empty() && text.front() == '.')
        text.insert(0, "0");
    return negative ? kMinus + text : text;
}

std::string Subscript(int n) {
    static const char* const kDigits[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                          "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    std::string text = n < 0 ? "\u208b" : "";
    // The sign is already written, so only the magnitude is converted; -12 gives ₋₁₂.
    const std::string digits = std::to_string(n < 0 ? -static_cast<long>(n) : n);
    for (char c : digits)
        text += kDigits[c - '0'];
    return text;
}

std::string WorkedStepLine(RootMethod method, double a, double b,
                           const std::vector<ReportRow>& rows, std::size_t row,
                           const FunctionOfX& f, const FunctionOfX& fPrime) {
    if (row >= rows.size() || rows[row].values.empty())
        return {};
    const ReportRow& current = rows[row];
    const int n = current.iteration;
    const double xn = current.values[0];
    // Passing row as the limit keeps the search to rows before the current one.
    const auto estimate = [&](int k) { return OpenEstimate(method, a, b, rows, row, k); };
    switch (method) {
    case RootMethod::NewtonRaphson: {
        const double x = estimate(n - 1);
        return Newton(n, x, f(x), fPrime(x), xn);
    }
    case RootMethod::Secant: {
        const double x0 = estimate(n - 2);
        const double x1 = estimate(n - 1);
        return Secant(n, x0, f(x0), x1, f(x1), xn);
    }
    case RootMethod::FixedPoint: {
        const double x = estimate(n - 1);
        return FixedPoint(n, x, f(x), xn);
    }
    case RootMethod::Bisection:
    case RootMethod::FalsePosition: {
        // A bracketing row must hold the estimate, the lower limit and the upper limit, in that
        // order.
        if (current.values.size() < 3)
            return {};
        const double lo = current.values[1];
        const double hi = current.values[2];
        if (method == RootMethod::Bisection)
            return Bisection(n, lo, f(lo), hi, f(hi), xn);
        return FalsePosition(n, lo, f(lo), hi, f(hi), xn);
    }
    }
    return {};
}
