#include "print/RunContext.h"

#include "methods/RootFinding.h"

#include <algorithm>

namespace {

// One line per item: a function text with a line break in it would split a CSV comment.
std::string OnOneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

std::vector<std::string> RunContextLines(const RunParameters& run) {
    return {RootMethodTitle(run.method), "f(x) = " + OnOneLine(run.function),
            "a = " + OnOneLine(run.a), "b = " + OnOneLine(run.b),
            "tolerancia = " + OnOneLine(run.tolerance) + " %"};
}

std::string PrefixedLines(const std::vector<std::string>& lines, const std::string& prefix) {
    std::string text;
    for (const std::string& line : lines)
        text += prefix + line + '\n';
    return text;
}
