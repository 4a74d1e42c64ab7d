#pragma once
// What a saved report says before its table: the run that produced it (the method, the
// function, the limits and the tolerance), so that a file read a week later still says what it
// is; the report's closing lines (ReportTable) end it with the verdict. No Qt.

#include "methods/RootMethod.h"

#include <string>
#include <vector>

// A run as it was asked for: the texts as the user gave them.
struct RunParameters {
    std::string function;
    std::string a;
    std::string b;
    std::string tolerance; // in percent
    RootMethod method = RootMethod::NewtonRaphson;
};

// "Método de Newton Raphson", "f(x) = x^2-2", "a = 1", "b = 0", "tolerancia = 0.000001 %".
std::vector<std::string> RunContextLines(const RunParameters& run);

// The lines one under the other, each ended by a newline, with `prefix` before each.
std::string PrefixedLines(const std::vector<std::string>& lines, const std::string& prefix);
