#pragma once
// A worked step (methods/WorkedStep) for a LaTeX worksheet: text mode, with its subscripts,
// minus signs, primes and dots in math mode, so that plain pdflatex sets it. No Qt.

#include <string>

std::string StepLatex(const std::string& step);
