// Simplifying never changes a function's value: for many generated texts, the tree before and
// after the simplify loop agree wherever the original has a real, finite value. The same holds
// for the raw derivative and its simplified form.

#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "tests/expr/TestTrees.h"
#include "tests/expr/TextGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <random>
#include <string>

namespace {

constexpr double kPoints[] = {-7.5, -3, -2, -1, -0.5, 0, 0.25, 1, 2, 3.5, 10};

// A number leaf or its negation.
bool IsConstantLeaf(const ExprNode& n) {
    const ExprNode& leaf = n.code == 'g' && n.left ? *n.left : n;
    return leaf.IsLeaf() && (std::isdigit(static_cast<unsigned char>(leaf.code)) ||
                             ConstantTableData::IsEntryCode(leaf.code));
}

std::complex<double> PartValue(const ExprNode& n, double x) {
    EvalStatus = EvalResult::Ok;
    return EvaluateNode(n, {x, 0});
}

// Whether every part of the tree has a value well inside the range of doubles at x, with no
// exact-fraction power of a negative base. Outside the range, regrouping may overflow where the
// original underflows (x^-b is 0 where 1/x^b is 1/inf), or trade an infinity for an undefined
// value (0^-2 is +inf, 1/0^2 is undefined).
bool ComparableThroughout(const ExprNode& n, double x) {
    const std::complex<double> value = PartValue(n, x);
    if (!std::isfinite(value.real()) || !std::isfinite(value.imag()))
        return false;
    if (n.code == '^' || (n.code == 'e' && n.left)) {
        const std::complex<double> base = n.code == '^' ? PartValue(*n.left, x) : std::exp(1.0);
        const std::complex<double> exponent = PartValue(n.code == '^' ? *n.right : *n.left, x);
        // natural logarithm of the power's size
        const double scale =
            exponent.real() * std::log(std::abs(base)) - exponent.imag() * std::arg(base);
        if (base != 0.0 && std::fabs(scale) > 600)
            return false;
        // A negative base has a real power only for an exponent that is exactly whole or a
        // small fraction; a computed exponent, regrouped (1/9-1-2/9, 2x/(0.05x)), can miss that
        // by one rounding.
        if (n.code == '^' && base.imag() == 0 && base.real() < 0 &&
            (exponent != std::trunc(exponent.real()) || !IsConstantLeaf(*n.right)))
            return false;
    }
    // The sine, cosine and tangent of a huge angle lose every digit to rounding of the angle.
    if ((n.code == 's' || n.code == 'c' || n.code == 't') && n.left &&
        std::abs(PartValue(*n.left, x)) > 1e5)
        return false;
    return (!n.left || ComparableThroughout(*n.left, x)) &&
           (!n.right || ComparableThroughout(*n.right, x));
}

// How much the sums of the tree cancel at x: the largest (|a| + |b|) / |a + b| over its sums
// and differences. Rounding in a regrouped term is magnified by as much.
double Cancellation(const ExprNode& n, double x) {
    double worst = 1;
    if ((n.code == '+' || n.code == '-') && n.left && n.right) {
        const double parts = std::abs(PartValue(*n.left, x)) + std::abs(PartValue(*n.right, x));
        const double whole = std::abs(PartValue(n, x));
        worst = parts == 0 ? 1 : whole == 0 ? INFINITY : parts / whole;
    }
    if (n.left)
        worst = std::max(worst, Cancellation(*n.left, x));
    if (n.right)
        worst = std::max(worst, Cancellation(*n.right, x));
    return worst;
}

bool Close(double a, double b, double cancellation = 1) {
    return std::fabs(a - b) <= 1e-9 * cancellation * (1 + std::fabs(b));
}

// Whether the value at x survives a nudge of x in its last digits. Where it does not (the
// tangent of a huge angle), rounding in a regrouped product is free to change every digit.
bool WellConditioned(const ExprNode& n, double x, double value) {
    const double nudged = EvaluateAt(n, x + 1e-13 * std::max(1.0, std::fabs(x)));
    return EvalStatus == EvalResult::Ok && Close(nudged, value);
}

// Every point where `before` is real, comparable throughout and well conditioned must give the
// same value after, within a tolerance widened by the cancellation in its sums. Returns how
// many points were compared.
int ExpectSameValues(const ExprNode& before, const ExprNode& after) {
    int compared = 0;
    for (double x : kPoints) {
        const double expected = EvaluateAt(before, x);
        if (EvalStatus != EvalResult::Ok || !ComparableThroughout(before, x) ||
            !WellConditioned(before, x, expected))
            continue;
        const double cancellation = Cancellation(before, x);
        if (cancellation > 1e6) // more than six digits lost: nothing left to compare
            continue;
        ++compared;
        SCOPED_TRACE(x);
        const double value = EvaluateAt(after, x);
        EXPECT_EQ(EvalStatus, EvalResult::Ok) << NumberedTree(after);
        EXPECT_PRED3(Close, value, expected, cancellation) << NumberedTree(after);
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
