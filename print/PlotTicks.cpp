#include "print/PlotTicks.h"

#include "expr/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The power of ten of a step's or a value's leading digit.
int Magnitude(double value) {
    return static_cast<int>(std::floor(std::log10(std::fabs(value)) + 1e-9));
}

// The value as its tick: a whole multiple of the step, so that 0.30000000000000004 reads 0.3.
double OnStep(double value, double step) {
    return std::round(value / step) * step;
}

// The significant digits that tell a tick from its neighbours: down to the step's own digit.
int DigitsDownToStep(double value, double step) {
    return std::max(1, Magnitude(value) - Magnitude(step) + 1);
}

// In the program's number format, or nothing when that format cannot say the value exactly
// (too many whole digits, or decimals past what it writes).
bool FixedLabel(double value, double step, std::string& label) {
    if (!std::isfinite(value))
        return false;
    if (std::fabs(value) < step / 2) {
        label = "0";
        return true;
    }
    // The format counts a small value's zeros after the point among its digits.
    const int wholeDigits = std::max(0, Magnitude(value) + 1);
    const int decimals = std::max(0, -Magnitude(step));
    label = FormatNumber(value, std::max(1, wholeDigits + decimals), false);
    double read = 0;
    const char* end = label.data() + label.size();
    const auto [ptr, error] = std::from_chars(label.data(), end, read);
    return error == std::errc() && ptr == end && std::fabs(read - value) <= step * 1e-6;
}

// "1.5e9", "-2e-12": the mantissa without trailing zeros, the exponent without a plus sign or
// leading zeros, as the fields write a number too long for them.
std::string ExponentLabel(double value, double step) {
    if (!std::isfinite(value))
        return {};
    if (std::fabs(value) < step / 2)
        return "0";
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                      std::min(DigitsDownToStep(value, step), 17) - 1);
    const std::string written(text.data(), result.ptr);
    const std::size_t e = written.find('e');
    std::string mantissa = written.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return mantissa + 'e' + std::to_string(std::atoi(written.c_str() + e + 1));
}

} // namespace

double TickStep(double span, int maxTicks) {
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    maxTicks = std::max(maxTicks, 1);
    double step = std::pow(10.0, std::floor(std::log10(span / maxTicks)));
    while (span / step > maxTicks)
        step = NextTickStep(step);
    return step;
}

double NextTickStep(double step) {
    const double power = std::pow(10.0, Magnitude(step));
    const double mantissa = step / power;
    if (mantissa < 1.5)
        return 2 * power;
    if (mantissa < 3.5)
        return 5 * power;
    return 10 * power;
}

std::vector<double> TickValues(double min, double max, double step) {
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(step) || !(max > min) || !std::isfinite(max - min))
        return ticks;
    const double first = std::ceil(min / step - 1e-9);
    const double last = std::floor(max / step + 1e-9);
    if (!(last - first < static_cast<double>(kMaxTicks)))
        return ticks;
    for (double k = first; k <= last; ++k)
        ticks.push_back(k * step);
    return ticks;
}

std::vector<std::string> AxisLabels(const std::vector<double>& values, double step) {
    std::vector<std::string> labels(values.size());
    if (!(step > 0) || !std::isfinite(step))
        return labels;
    bool fixed = true;
    for (std::size_t i = 0; i < values.size() && fixed; ++i)
        fixed = FixedLabel(OnStep(values[i], step), step, labels[i]);
    if (fixed)
        return labels;
    for (std::size_t i = 0; i < values.size(); ++i)
        labels[i] = ExponentLabel(OnStep(values[i], step), step);
    return labels;
}
