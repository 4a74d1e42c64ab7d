/*
 * Fits a line, a least-squares polynomial or Lagrange's interpolation to the points of a
 * DataMatrix and writes the result as a formula in x. The two least-squares fits first compute
 * numeric coefficients and then turn them into text, while the Lagrange text is built straight
 * from the points. A caller can pass its own number writer; with null, the line uses LineNumber
 * and the other two use Text40. Results that are not finite never reach a formula: the line
 * returns nullopt, the others the empty text.
 */
#include "methods/PolynomialText.h"

#include "expr/NumberFormat.h"
#include "methods/MatrixSteps.h"

#include <array>
#include <climits>
#include <cmath>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

namespace {

double X(const DataMatrix& data, int i) {
    return data.Get(0, i);
}
double Y(const DataMatrix& data, int i) {
    return data.Get(1, i);
}

// Whole when the value survives a round trip through a 32-bit int (tested without the
// undefined conversion of values outside its range).
bool IsWhole(double v) {
    return v >= INT_MIN && v <= INT_MAX && v == std::trunc(v);
}

// "%d" for a whole value, "%.40lf" for any other.
std::string LineNumber(double v) {
    // IsWhole has already checked the range, so the cast to int is defined; 2.0 gives "2", without
    // a decimal tail.
    if (IsWhole(v))
        return std::to_string(static_cast<int>(v));
    // The classic locale keeps the point a point when the application has set the user's.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(40) << v;
    return text.str();
}

std::string Text40(double v) {
    return FormatNumber(v, 40, false);
}

} // namespace

// The product starts at x, so k = 0 would return x and not 1. Callers therefore handle the zeroth
// power themselves.
double Power(double x, int k) {
    double result = x;
    for (int i = 1; i < k; ++i)
        result *= x;
    return result;
}

std::optional<LineCoefficients> LeastSquaresLine(const DataMatrix& data) {
    const int n = data.rows;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = X(data, i), y = Y(data, i);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double xm = sx / n, ym = sy / n;
    // This is zero when the x values do not spread: for x = 2 and 2 it is 2*8 - 4*4 = 0. One
    // point, or none, gives zero as well, so the slope is never divided by it.
    const double denominator = n * sxx - sx * sx;
    if (denominator == 0.0)
        return std::nullopt;
    const double b = (n * sxy - sx * sy) / denominator;
    const double a = ym - b * xm;
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return LineCoefficients{a, b};
}

std::optional<std::string> LeastSquaresLineText(const DataMatrix& data, NumberWriter number) {
    const auto line = LeastSquaresLine(data);
    if (!line)
        return std::nullopt;
    const NumberWriter write = number != nullptr ? number : LineNumber;
    const auto [a, b] = *line;
    // A zero intercept is left out and the slope carries its own sign. Otherwise the sign is
    // written as the operator and the slope by its absolute value, so a = 1, b = -2 gives "1-2x"
    // and not "1+-2x".
    if (a == 0.0)
        return b == 0.0 ? std::string("0") : write(b) + "x";
    return write(a) + (b >= 0.0 ? "+" : "-") + write(std::fabs(b)) + "x";
}

// The floor of 1 comes after the limit by points, so a single point gives degree 1 and not 0. Five
// wanted on three points gives 2.
int ClampDegree(int wanted, int points) {
    int m = wanted;
    if (m > points - 1)
        m = points - 1;
    if (m < 1)
        m = 1;
    if (m > kMaxRegressionDegree)
        m = kMaxRegressionDegree;
    return m;
}

std::vector<double> RegressionCoefficients(const DataMatrix& data, int degree) {
    const int n = data.rows;
    const int m = degree;
    std::array<double, 100> s{};
    std::array<double, 100> b{};
    // The zeroth sums are set apart from the loops below because Power does not give 1 for k = 0.
    s[0] = n;
    for (int i = 0; i < n; ++i)
        b[0] += Y(data, i);
    for (int k = 1; k <= 2 * m; ++k)
        for (int i = 0; i < n; ++i)
            s[k] += Power(X(data, i), k);
    for (int k = 1; k <= m; ++k)
        for (int i = 0; i < n; ++i)
            b[k] += Y(data, i) * Power(X(data, i), k);

    auto work = std::make_unique<DataMatrix>();
    for (int r = 0; r <= m; ++r) {
        // Set takes the column first. Entry (r, c) of the normal equations is the power sum
        // S(r+c), and column m+1 holds the right side. Points (1,2) and (2,3) at degree 1 give the
        // rows 2 3 | 5 and 3 5 | 8, which solve to 1 and 1.
        for (int c = 0; c <= m; ++c)
            work->Set(c, r, s[r + c]);
        work->Set(m + 1, r, b[r]);
    }
    GaussJordanReduce(*work, m + 1);

    std::vector<double> coefficients(static_cast<std::size_t>(m) + 1);
    for (int i = 0; i <= m; ++i)
        coefficients[static_cast<std::size_t>(i)] = work->Get(m + 1, i);
    return coefficients;
}

std::string PolynomialRegressionText(const DataMatrix& data, int degree, NumberWriter number) {
    const NumberWriter write = number != nullptr ? number : Text40;
    const std::vector<double> coefficients = RegressionCoefficients(data, degree);
    std::string text;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const double c = coefficients[i];
        if (!std::isfinite(c))
            return "";
        if (c == 0.0)
            continue;
        // The sign is kept apart from the absolute value so that terms join without another
        // operator; a leading plus is removed below. Coefficients 1, 0, -2 give "1-2x^2".
        const std::string sign = c < 0.0 ? "-" : "+";
        std::string term = sign + write(std::fabs(c));
        if (i == 1)
            term += "x";
        else if (i >= 2)
            term += "x^" + std::to_string(i);
        if (text.empty() && term[0] == '+')
            term.erase(0, 1);
        text += term;
    }
    return text;
}

std::string LagrangeInterpolationText(const DataMatrix& data, NumberWriter number) {
    const NumberWriter write = number != nullptr ? number : Text40;
    const int n = data.rows;
    std::string text;
    for (int i = 0; i < n; ++i) {
        // A point with y = 0 adds nothing to the sum, but its x still appears as a factor in the
        // other points' terms.
        if (Y(data, i) == 0.0)
            continue;
        std::string term;
        double product = 1.0;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const double xj = X(data, j);
            term += (xj >= 0.0 ? "(x-" : "(x+") + write(std::fabs(xj)) + ")";
            product *= X(data, i) - xj;
        }
        // Two points with the same x make the product 0, and the division is then not finite.
        // Points (1,2) and (3,4) give 2/-2 = -1 and 4/2 = 2, so the text is "(x-3)(-1)+(x-1)2";
        // the parentheses keep a negative factor from reading as a subtraction.
        const double c = Y(data, i) / product;
        if (!std::isfinite(c))
            return "";
        term += c >= 0.0 ? write(c) : "(" + write(c) + ")";
        if (!text.empty())
            text += "+";
        text += term;
    }
    return text;
}
