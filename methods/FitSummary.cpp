/*
 * Turns data points into the coefficients of the polynomial through them, measures how closely a
 * polynomial follows points, and writes it as one line of text. Coefficient vectors hold the
 * lowest power first, so an index is also a power; evaluation and printing walk them from the
 * back. LagrangeCoefficients sets rounding residues to exactly 0, which lets FittedFunctionLine
 * drop a term with a plain comparison. Number formatting goes through SignificantText, and the
 * calls share no state.
 */
#include "methods/FitSummary.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

double X(const DataMatrix& data, int i) {
    return data.Get(0, i);
}
double Y(const DataMatrix& data, int i) {
    return data.Get(1, i);
}

// x² rather than x^2: the line is read, not typed.
std::string Superscript(int power) {
    // Indexed by decimal digit, so power must not be negative: a minus sign would index before the
    // table. 12 gives ¹².
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits = std::to_string(power);
    std::string text;
    for (char d : digits)
        text += kDigits[d - '0'];
    return text;
}

// The magnitude comes without its sign, which the caller writes. The factor 1 is recognised in the
// rounded text, so 1.00000000001 also prints as a bare x; a constant term returns earlier and
// keeps its 1.
std::string Term(double magnitude, int power) {
    std::string number = SignificantText(magnitude);
    if (power == 0)
        return number;
    if (number == "1")
        number.clear();
    else if (number.find('e') != std::string::npos)
        number += "·"; // 1.5e-7·x, not 1.5e-7x
    return number + "x" + (power >= 2 ? Superscript(power) : "");
}

} // namespace

std::vector<double> LagrangeCoefficients(const DataMatrix& data) {
    const int n = data.rows;
    // With no points there is still one coefficient, 0, so the result is the zero polynomial
    // rather than an empty vector.
    std::vector<double> sum(static_cast<std::size_t>(n > 0 ? n : 1), 0.0);
    // The size of what was added up for each power, to tell a cancellation from a coefficient.
    std::vector<double> magnitude(sum.size(), 0.0);
    for (int i = 0; i < n; ++i) {
        if (Y(data, i) == 0.0)
            continue;
        // The product of (x - x(j)) over j != i, multiplied out one factor at a time.
        std::vector<double> product = {1.0};
        double denominator = 1.0;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            // Multiplying by (x - x(j)) moves each coefficient up one power and subtracts x(j)
            // times it at its own power. With x(j) = 2 and then 3, {1} becomes {-2, 1} and then
            // {6, -5, 1}.
            std::vector<double> next(product.size() + 1, 0.0);
            for (std::size_t k = 0; k < product.size(); ++k) {
                next[k + 1] += product[k];
                next[k] -= X(data, j) * product[k];
            }
            product = std::move(next);
            denominator *= X(data, i) - X(data, j);
        }
        const double scale = Y(data, i) / denominator;
        for (std::size_t k = 0; k < product.size(); ++k) {
            sum[k] += scale * product[k];
            magnitude[k] += std::fabs(scale * product[k]);
        }
    }
    // The threshold grows with the number of points and with the size of the summed products. For
    // (1, 2) and (2, 4) the constant terms are 4 and -4: their sum is 0 against a magnitude of 8,
    // and the line is 2x.
    const double rounding = 8.0 * n * std::numeric_limits<double>::epsilon();
    for (std::size_t k = 0; k < sum.size(); ++k)
        if (std::fabs(sum[k]) <= rounding * magnitude[k])
            sum[k] = 0.0;
    return sum;
}

double PolynomialAt(std::span<const double> coefficients, double x) {
    double value = 0.0;
    // The test runs before the decrement takes effect in the body, so the unsigned index reaches 0
    // and stops without wrapping. No coefficients give 0.
    for (std::size_t k = coefficients.size(); k-- > 0;)
        value = value * x + coefficients[k];
    return value;
}

std::optional<double> CoefficientOfDetermination(const DataMatrix& data,
                                                 std::span<const double> coefficients) {
    const int n = data.rows;
    if (n == 0)
        return std::nullopt;
    // The y are compared exactly because a rounded mean can differ slightly from equal values,
    // leaving a tiny total that would make the ratio meaningless.
    bool allEqual = true;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += Y(data, i);
        allEqual = allEqual && Y(data, i) == Y(data, 0);
    }
    if (allEqual)
        return std::nullopt;
    const double mean = sum / n;
    double residual = 0.0, total = 0.0;
    for (int i = 0; i < n; ++i) {
        const double r = Y(data, i) - PolynomialAt(coefficients, X(data, i));
        const double d = Y(data, i) - mean;
        residual += r * r;
        total += d * d;
    }
    const double r2 = 1.0 - residual / total;
    // The squares can overflow or underflow even when the y differ; infinity over infinity and 0
    // over 0 are not numbers and end here.
    if (!std::isfinite(r2) || total == 0.0)
        return std::nullopt;
    return r2;
}

std::string SignificantText(double value) {
    if (value == 0.0)
        return "0";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10);
    // to_chars writes no terminating null, so the end of the text comes from result.ptr.
    std::string text(buffer, result.ptr);
    // "1.5e-07" -> "1.5e-7", "1e+10" -> "1e10".
    if (const auto e = text.find('e'); e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, exponent.find_first_not_of("+-"));
        // The limit of size - 1 keeps at least one digit of the exponent: "07" loses one character
        // and becomes "7".
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        text = text.substr(0, e) + "e" + (negative ? "-" : "") + exponent;
    }
    // "0.5" -> ".5", "-0.5" -> "-.5".
    const std::size_t digit = text[0] == '-' ? 1 : 0;
    if (text.compare(digit, 2, "0.") == 0)
        text.erase(digit, 1);
    return text;
}

std::string FittedFunctionLine(std::span<const double> coefficients) {
    std::string line = "f(x) =";
    bool first = true;
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        const double c = coefficients[k];
        if (c == 0.0)
            continue;
        const std::string term = Term(std::fabs(c), static_cast<int>(k));
        // The first term written carries its minus sign directly, while later ones get a spaced
        // operator. {4, 0, -1} gives "f(x) = -x² + 4".
        if (first)
            line += c < 0.0 ? " -" + term : " " + term;
        else
            line += (c < 0.0 ? " - " : " + ") + term;
        first = false;
    }
    if (first)
        line += " 0";
    return line;
}
