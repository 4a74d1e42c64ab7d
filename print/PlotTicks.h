#pragma once
// Round tick steps and their labels, one rule for the windows' plots and the handouts so that
// both number their axes alike. No Qt.

#include <string>
#include <vector>

// The smallest step of the form 1, 2 or 5 times a power of ten that cuts the span into at
// most maxTicks parts; 1 for a span that is not a positive finite number.
double TickStep(double span, int maxTicks);
// The round step after this one: 1 -> 2 -> 5 -> 10.
double NextTickStep(double step);
// The multiples of step from min to max, from the lowest up. None when the range is empty or
// not finite, or when it would take more than kMaxTicks of them.
std::vector<double> TickValues(double min, double max, double step);
inline constexpr std::size_t kMaxTicks = 1000;

// The labels of one axis's ticks, all in one format so that neighbours read alike: the
// program's number format with as many decimals as the step has ("-2", ".5", "0") while every
// label can be written so, otherwise exponent form for all of them ("5e9", "-1.5e-12").
std::vector<std::string> AxisLabels(const std::vector<double>& values, double step);
