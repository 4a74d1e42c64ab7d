/*
 * Checks symbolic derivatives in two ways: against expected trees written as text, and against
 * numeric slopes of the function itself. Typed text is parsed, usually simplified, differentiated
 * in radians or degrees, and simplified again before it is compared. Evaluation reports through
 * the shared EvalStatus, which therefore has to be read before the next evaluation. The remaining
 * tests cover the raw, unsimplified result, a full constant table, a very long product and the
 * size limit.
 */
#include "expr/Derivative.h"
#include "expr/ConstantTable.h"
#include "expr/Evaluator.h"
#include "expr/Simplifier.h"
#include "tests/expr/TestTrees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Case {
    const char* typed;
    const char* derivative;
};

// The solver's order: simplify f, derive, simplify f'.
ExprTree SimplifiedDerivative(const std::string& typed, bool degrees) {
    ExprTree f = ParseTyped(typed);
    if (!f)
        return nullptr;
    // Simplification rewrites the tree in place, so the derivative is taken from the simplified f
    // and not from the typed form.
    SimplifyToEnd(*f);
    ExprTree d = degrees ? DifferentiateDegrees(*f) : Differentiate(*f);
    SimplifyToEnd(*d);
    return d;
}

// A refused text gives a readable mismatch instead of a null dereference. NumberedTree writes
// table constants by value, as in [.5], so expectations do not depend on which table entry a
// constant got.
std::string Shown(const std::string& typed, bool degrees) {
    ExprTree d = SimplifiedDerivative(typed, degrees);
    return d ? NumberedTree(*d) : "refused";
}

TEST(Derivative, RulesAfterSimplification) {
    // Trees read operator first: g is negation, s and c sine and cosine, n and l natural and
    // decimal logarithm, and e with an argument the exponential. So g(/(1,^(x,2))) is -(1/x^2).
    // x/0 simplifies to the indeterminate leaf f, and its derivative stays f.
    const Case cases[] = {
        {"x^2-4", "*(2,x)"},
        {"x^3", "*(3,^(x,2))"},
        {"3x^2-2x+1", "+(*(6,x),g(2))"},
        {"x^0.5", "*([0.5],^(x,[-.5]))"},
        {"1/x", "g(/(1,^(x,2)))"},
        {"x/2", "[.5]"},
        {"sen x", "c(x)"},
        {"cos x", "g(s(x))"},
        {"tan x", "^(/(1,c(x)),2)"},
        {"e^x", "e(x)"},
        {"e^(2x)", "*(e(*(2,x)),2)"},
        {"e^-x", "g(e(g(x)))"},
        {"ln x", "/(1,x)"},
        {"ln(x^2)", "/(2,x)"},
        {"log x", "/(l(e),x)"},
        {"x^x", "+(*(x,^(x,+(x,g(1)))),*(^(x,x),n(x)))"},
        {"7", "0"},
        {"pi", "0"},
        {"e", "0"},
        {"x/0", "f"},
        {"sen(x^2)", "*(c(^(x,2)),*(2,x))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Shown(c.typed, false), c.derivative);
    }
}

TEST(Derivative, RawResultIsLeftForTheSimplifier) {
    ExprTree f = ParseTyped("x*3");
    ASSERT_TRUE(f);
    // The product rule as built, u*v' + v*u' with u = x and v = 3: x*0 + 3*1. The second check
    // shows that differentiating leaves its input unchanged.
    EXPECT_EQ(NumberedTree(*Differentiate(*f)), "+(*(x,0),*(3,1))");
    EXPECT_EQ(NumberedTree(*f), "*(x,3)");
}

TEST(Derivative, DegreesCarryPiOver180OnTrigonometricFunctions) {
    ExprTree f = ParseTyped("sen x");
    ASSERT_TRUE(f);
    // The raw tree is the factor pi/180 times cos x, then times the inner derivative 1, which
    // simplification removes.
    EXPECT_EQ(NumberedTree(*DifferentiateDegrees(*f)), "*(*(/(p,[180]),c(x)),1)");

    const Case cases[] = {
        {"sen x", "*(/(p,[180]),c(x))"},
        {"cos x", "g(*(/(p,[180]),s(x)))"},
        {"tan x", "*(/(p,[180]),^(/(1,c(x)),2))"},
        {"x^3", "*(3,^(x,2))"}, // nothing else changes
        {"ln x", "/(1,x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Shown(c.typed, true), c.derivative);
    }
}

TEST(Derivative, DegreeFactorNeedsNoEntryWhenTheTableIsFull) {
    ExprTree f = ParseTyped("sen x");
    ASSERT_TRUE(f);
    // The fillers count up from at least 1000, so none of them equals 180 and could serve as the
    // factor's constant. With no entry left, 180 is built from digit leaves as 4*(5*9).
    while (!ConstantTable.Full())
        ConstantTable.Append(1000 + ConstantTable.count, "filler");
    ExprTree d = DifferentiateDegrees(*f);
    EXPECT_EQ(NumberedTree(*d), "*(*(/(p,*(4,*(5,9))),c(x)),1)");
    ASSERT_TRUE(SimplifyToEnd(*d));
    // At 60 degrees the cosine is 0.5, so the slope is pi/180 * 0.5, about 0.0087.
    EXPECT_NEAR(EvaluateAt(*d, 60), std::acos(-1.0) / 180 * 0.5, 1e-15);
}

// Central difference of f as evaluated with angles in unit; the step is small enough for
// cos(x^2) in radians at x = 41, which turns a full circle every 0.08.
double Slope(const ExprNode& f, double x, AngleUnit unit) {
    // The step grows with x so that the difference is not lost in rounding: at x = 41 it is
    // 4.1e-5, below x = 1 it stays 1e-6.
    const double h = 1e-6 * std::max(1.0, std::fabs(x));
    const double up = EvaluateAt(f, x + h, unit);
    const double down = EvaluateAt(f, x - h, unit);
    return (up - down) / (2 * h);
}

// The derivative shown and used in each unit is the slope of the function evaluated in it:
// sine, cosine, tangent, nested and raised to powers.
TEST(Derivative, MatchesTheSlopeOfTheFunctionInEachUnit) {
    const char* functions[] = {
        "x^3-2x",       "1/(x^2+1)",   "x^x",        "e^(2x)*ln x", "log(x^2+1)",
        "x^0.5/(x+3)",  "(x+1)/(x-4)", "2^x",        "sen x",       "cos(x^2)",
        "tan(2x)",      "sen x*cos x", "e^(sen x)",  "ln(cos x)",   "sen(x)^2",
        "x*tan(x/2)-1", "3/sen(x+10)", "(sen x)^2",  "-cos(3x)",    "x/(1+x^2)^2",
        "cos x - x",    "tan x",       "sen(cos x)", "(cos x)^3",   "(tan x)^2+sen(x/2)",
    };
    const double points[] = {0.7, 1.3, 2.9, 17.0, 41.0};
    for (AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
        SCOPED_TRACE(AngleUnitName(unit));
        int compared = 0;
        for (const char* typed : functions) {
            SCOPED_TRACE(typed);
            ExprTree f = ParseTyped(typed);
            ASSERT_TRUE(f);
            SimplifyToEnd(*f);
            ExprTree d = DifferentiateIn(*f, unit);
            ASSERT_TRUE(SimplifyToEnd(*d));
            for (double x : points) {
                SCOPED_TRACE(x);
                const double slope = Slope(*f, x, unit);
                // EvalStatus comes from the last evaluation in Slope, the one at x - h. Points
                // without a real slope are skipped, such as ln(cos x) at 2.9 radians, where the
                // cosine is negative.
                if (EvalStatus != EvalResult::Ok || !std::isfinite(slope))
                    continue;
                ++compared;
                const double value = EvaluateAt(*d, x, unit);
                EXPECT_EQ(EvalStatus, EvalResult::Ok);
                // Relative for steep slopes and absolute near zero: a slope of 1000 may differ by
                // about 0.01.
                EXPECT_NEAR(value, slope, 1e-5 * (1 + std::fabs(slope)));
            }
        }
        // 25 functions at 5 points make 125 pairs per unit; this floor keeps the skipping from
        // emptying the test.
        EXPECT_GT(compared, 90);
    }
}

// A long implied product (found by fuzzing): its raw derivative grows with the square of the
// chain, and the loop must still end on the right slope.
TEST(Derivative, LongProductChainEndsOnItsSlope) {
    const std::string typed = std::string(150, 'e') + "(sen x)" + std::string(150, 'e');
    ExprTree f = ParseTyped(typed);
    ASSERT_TRUE(f);
    ASSERT_TRUE(SimplifyToEnd(*f));
    ExprTree d = DifferentiateDegrees(*f);
    ASSERT_TRUE(SimplifyToEnd(*d));
    // The text is e^300 * sin x, so its slope at 30 degrees is e^300 * cos(pi/6) * pi/180. That is
    // near 3e128, hence a purely relative tolerance.
    const double expected = std::exp(300.0) * std::cos(std::acos(-1.0) / 6) * std::acos(-1.0) / 180;
    EXPECT_NEAR(EvaluateAt(*d, 30), expected, 1e-9 * expected);
}

// Counts the node itself and both subtrees, a missing child as 0: *(x,3) has 3 nodes.
std::size_t CountNodes(const ExprNode& n) {
    return 1 + (n.left ? CountNodes(*n.left) : 0) + (n.right ? CountNodes(*n.right) : 0);
}

// The limited derivative is the same tree up to its size and nothing one node below it, in
// radians and in degrees.
TEST(Derivative, WithinALimitTheSameTreeBeyondItNone) {
    for (const char* typed : {"x^x^x^x", "sen(cos(x^2))/ln(x)", "3x^4-2x+e^(x/2)", "7"}) {
        SCOPED_TRACE(typed);
        ExprTree f = ParseTyped(typed);
        ASSERT_TRUE(f);
        for (bool degrees : {false, true}) {
            const ExprTree full = degrees ? DifferentiateDegrees(*f) : Differentiate(*f);
            const std::size_t nodes = CountNodes(*full);
            const auto within = [&](std::size_t limit) {
                return degrees ? DifferentiateDegreesWithin(*f, limit)
                               : DifferentiateWithin(*f, limit);
            };
            const ExprTree roomy = within(1'000'000);
            ASSERT_TRUE(roomy);
            EXPECT_EQ(NumberedTree(*roomy), NumberedTree(*full));
            // The limit is inclusive. For "7" the derivative is the single leaf 0, so a limit of 1
            // gives a tree and 0 gives null.
            EXPECT_TRUE(within(nodes));
            EXPECT_FALSE(within(nodes - 1));
        }
    }
}

} // namespace
