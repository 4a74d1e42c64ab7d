// Any bytes as a function text: prepare, parse, simplify, derive, simplify, evaluate. A crash,
// a sanitizer report, or a timeout (a simplify loop that does not end) is a finding.

#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/NumberFormat.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Evaluate(const ExprNode& tree) {
    for (double x : {-2.5, 0.0, 0.5, 3.0, 90.0, 1e6}) {
        const double value = EvaluateAt(tree, x);
        if (EvalStatus != EVAL_OK && EvalStatus != EVAL_UNDEFINED && EvalStatus != EVAL_IMAGINARY)
            std::abort();
        if (FormatNumber(value, 10, true).size() > 13)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (PrepareExpression(text) != 0)
        return 0;
    ExprTree f = ParseExpression(text);
    SimplifyFully(*f);
    Evaluate(*f);
    ExprTree d = Differentiate(*f);
    SimplifyFully(*d);
    Evaluate(*d);
    ExprTree dd = DifferentiateDegrees(*f);
    SimplifyFully(*dd);
    Evaluate(*dd);
    return 0;
}
