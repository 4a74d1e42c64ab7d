// Simplifying never changes a function's value: for many generated texts, the tree before and
// after the simplify loop agree wherever the original has a real, finite value. The same holds
// for the raw derivative and its simplified form.

#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "tests/expr/TestTrees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <string>

namespace {

// Random function texts in the typed syntax, weighted toward the shapes the rules rewrite:
// products and quotients of numbers, powers of x, negations, sums with equal operands.
class TextGenerator {
  public:
    explicit TextGenerator(unsigned seed) : random_(seed) {}

    // Texts of the length a user types.
    std::string Function() {
        for (;;) {
            std::string text = Sum(3);
            if (text.size() <= 60)
                return text;
        }
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Sum(int depth) {
        std::string text = Term(depth);
        for (int i = Pick(3); i > 0; --i)
            text += (Pick(2) ? "+" : "-") + Term(depth);
        return text;
    }

    std::string Term(int depth) {
        std::string text = Factor(depth);
        for (int i = Pick(3); i > 0; --i) {
            const char* ops[] = {"*", "/", "", "*"};
            std::string next = Factor(depth);
            const char* op = ops[Pick(4)];
            // An implied product needs a clear boundary in the typed text.
            if (*op == '\0' && !(next[0] == '(' || next[0] == 'x' || next[0] == 's'))
                op = "*";
            text += op + next;
        }
        return text;
    }

    std::string Factor(int depth) {
        std::string base = Base(depth);
        if (Pick(3) == 0) {
            // No thirds: merged exponents such as 1/3+1 round away from the fractions that give
            // negative bases a real power, so x*x^(1/3) is real at x<0 and x^(4/3) is not.
            const char* exponents[] = {"2",    "3", "0",  "1",     "0.5",   "(-1)",
                                       "(-2)", "x", "2x", "(x+1)", "(2/4)", "-1"};
            base += "^" + std::string(exponents[Pick(12)]);
        }
        return base;
    }

    std::string Base(int depth) {
        const int choice = depth > 0 ? Pick(10) : Pick(4);
        switch (choice) {
        case 0:
        case 1:
            return "x";
        case 2: {
            const char* numbers[] = {"0", "1", "2", "3", "9", "0.5", "2.5", "10", "pi", "e"};
            return numbers[Pick(10)];
        }
        case 3:
            return "(" + std::string(Pick(2) ? "-" : "") + "x)";
        case 4:
        case 5:
            return "(" + Sum(depth - 1) + ")";
        case 6: {
            const char* functions[] = {"sen", "cos", "tan", "ln", "log", "e^"};
            return std::string(functions[Pick(6)]) + "(" + Sum(depth - 1) + ")";
        }
        case 7:
            return "(-" + Factor(depth - 1) + ")";
        default:
            return "(" + Term(depth - 1) + ")";
        }
    }

    std::mt19937 random_;
};

constexpr double kPoints[] = {-7.5, -3, -2, -1, -0.5, 0, 0.25, 1, 2, 3.5, 10};

// Whether every part of the tree has a finite value at x. Where some part is infinite, the
// rules may trade the infinity for an undefined value (0^-2 is +inf, 1/0^2 is undefined).
bool FiniteThroughout(const ExprNode& n, double x) {
    const std::complex<double> value = EvaluateNode(n, {x, 0});
    if (!std::isfinite(value.real()) || !std::isfinite(value.imag()))
        return false;
    return (!n.left || FiniteThroughout(*n.left, x)) && (!n.right || FiniteThroughout(*n.right, x));
}

bool Close(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(b));
}

// Whether the value at x survives a nudge of x in its last digits. Where it does not (the
// tangent of a huge angle), rounding in a regrouped product is free to change every digit.
bool WellConditioned(const ExprNode& n, double x, double value) {
    const double nudged = EvaluateAt(n, x + 1e-13 * std::max(1.0, std::fabs(x)));
    return EvalStatus == EVAL_OK && Close(nudged, value);
}

// Every point where `before` is real, finite throughout and well conditioned must give the
// same value after. Returns how many points were compared.
int ExpectSameValues(const ExprNode& before, const ExprNode& after) {
    int compared = 0;
    for (double x : kPoints) {
        const double expected = EvaluateAt(before, x);
        if (EvalStatus != EVAL_OK || !FiniteThroughout(before, x) ||
            !WellConditioned(before, x, expected))
            continue;
        ++compared;
        SCOPED_TRACE(x);
        const double value = EvaluateAt(after, x);
        EXPECT_EQ(EvalStatus, EVAL_OK) << NumberedTree(after);
        EXPECT_PRED2(Close, value, expected) << NumberedTree(after);
    }
    return compared;
}

TEST(SimplifyProperty, SimplifyingKeepsTheValueOfFunctionsAndDerivatives) {
    TextGenerator generator(20261216);
    int accepted = 0;
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = generator.Function();
        SCOPED_TRACE(text);
        std::string prepared = text;
        if (PrepareExpression(prepared) != 0)
            continue;
        ++accepted;
        ExprTree f = ParseExpression(prepared);
        ExprTree simplified = CopyTree(*f);
        ASSERT_TRUE(SimplifyToEnd(*simplified));
        compared += ExpectSameValues(*f, *simplified);

        ExprTree raw = Differentiate(*simplified);
        ExprTree derivative = CopyTree(*raw);
        ASSERT_TRUE(SimplifyToEnd(*derivative));
        compared += ExpectSameValues(*raw, *derivative);
        if (HasFailure())
            return;
    }
    EXPECT_GT(accepted, 2000);
    EXPECT_GT(compared, 20000);
}

// SimplifyFully walks on from each rewrite instead of starting again at the root; it must end
// where repeated single steps end, for the function and for its derivative.
TEST(SimplifyProperty, SimplifyFullyEndsWhereRepeatedStepsEnd) {
    TextGenerator generator(7);
    for (int i = 0; i < 1000; ++i) {
        const std::string text = generator.Function();
        SCOPED_TRACE(text);
        std::string prepared = text;
        if (PrepareExpression(prepared) != 0)
            continue;
        std::string shown[2];
        for (int way = 0; way < 2; ++way) {
            std::string again = text;
            ASSERT_EQ(PrepareExpression(again), 0); // the same fresh table both ways
            ExprTree f = ParseExpression(again);
            if (way == 0)
                ASSERT_TRUE(SimplifyToEnd(*f));
            else
                SimplifyFully(*f);
            ExprTree d = Differentiate(*f);
            if (way == 0)
                ASSERT_TRUE(SimplifyToEnd(*d));
            else
                SimplifyFully(*d);
            shown[way] = NumberedTree(*f) + " ; " + NumberedTree(*d);
        }
        ASSERT_EQ(shown[1], shown[0]);
    }
}

} // namespace
