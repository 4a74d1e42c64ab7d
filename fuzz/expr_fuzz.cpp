// Any bytes as a function text: prepare, parse, simplify, derive, simplify, evaluate, and
// compile each tree into a program that must give the tree's values and statuses bit for bit.
// A crash, a sanitizer report, a disagreement or a timeout (a simplify loop that does not end)
// is a finding.

#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/NumberFormat.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Program.h"
#include "expr/Simplifier.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Evaluate(const ExprNode& tree) {
    const Program program(tree);
    for (double x :
         {-2.5, 0.0, 0.5, 3.0, 90.0, 1e6, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        const double value = EvaluateAt(tree, x);
        const EvalResult status = EvalStatus;
        if (status != EvalResult::Ok && status != EvalResult::Undefined &&
            status != EvalResult::Imaginary)
            std::abort();
        if (FormatNumber(value, 10, true).size() > 13)
            std::abort();
        const double compiled = program.Evaluate(x);
        if (EvalStatus != status || !SameBits(compiled, value))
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
