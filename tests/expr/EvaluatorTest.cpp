/*
 * Checks the value and the status that evaluating an expression tree gives at a point. Typed text
 * is prepared, parsed and evaluated; the number is returned while the verdict goes to the shared
 * EvalStatus, which must be read before the next evaluation. Fixed tables cover known results, and
 * random expressions compare EvaluateAt bit by bit with the complex evaluation under it. The
 * power, fraction and degree functions are also tested directly, since the treatment of negative
 * bases depends on them.
 */
#include "expr/Evaluator.h"
#include "expr/ConstantTable.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// PrepareExpression rewrites its argument, so it works on a copy and the failure message can still
// show the typed text. EXPECT is used because gtest's ASSERT macros need a function returning
// void.
ExprTree Tree(const std::string& typed) {
    std::string text = typed;
    EXPECT_EQ(PrepareExpression(text), 0) << typed;
    return ParseExpression(text);
}

// For Undefined the expected value is 0; for Imaginary it is the real part of the complex result.
struct EvalCase {
    const char* typed;
    double x;
    double value;
    EvalResult status;
};

void CheckCases(const EvalCase* begin, const EvalCase* end) {
    for (const EvalCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->typed) + " at x = " + std::to_string(c->x));
        ExprTree tree = Tree(c->typed);
        const double value = EvaluateAt(*tree, c->x);
        EXPECT_EQ(EvalStatus, c->status);
        // Infinity needs an exact comparison, because the difference of two equal infinities is
        // NaN and would fail any tolerance.
        if (std::isinf(c->value))
            EXPECT_EQ(value, c->value);
        else
            EXPECT_NEAR(value, c->value, 1e-12 * std::max(1.0, std::fabs(c->value)));
    }
}

// Angles are in degrees when no unit is passed. The grammar shapes some values: -x^2+4 at 3 is
// (-3)^2+4 = 13, while 4-x^2 is -5, and x/2/4 groups as x/(2/4), giving 6.
TEST(EvaluateAt, ValuesAndStatus) {
    // A negative base depends on its exponent as a fraction. With an odd denominator the real root
    // is taken, so x^(1/3) at -8 is -2 and x^(2/3) is 4. With an even one the result is imaginary,
    // as for x^0.5 at -4, which is 2i. An exponent that is no small fraction, such as 0.3, makes
    // it undefined.
    const EvalCase cases[] = {
        {"sen x", 90, 1, EvalResult::Ok},
        {"cos x", 0, 1, EvalResult::Ok},
        {"tan x", 45, 1, EvalResult::Ok},
        {"sen x", 30, 0.5, EvalResult::Ok},
        {"1/x", 0, 0, EvalResult::Undefined},
        {"x/x", 0, 0, EvalResult::Undefined},
        {"1/(x-x)+ln(-1)", 3, 0, EvalResult::Undefined}, // undefined wins over imaginary
        {"ln x", -1, 0, EvalResult::Imaginary},
        {"ln x", 0, -kInf, EvalResult::Ok},
        {"ln x", -0.0, -kInf, EvalResult::Ok},
        {"log x", 100, 2, EvalResult::Ok},
        {"e", 0, 2.718281828459045, EvalResult::Ok},
        {"pi", 0, 3.141592653589793, EvalResult::Ok},
        {"e^x", 0, 1, EvalResult::Ok},
        {"e^x", 1000, kInf, EvalResult::Ok},
        {"x^x", 0, 1, EvalResult::Ok},
        {"x^-1", 0, kInf, EvalResult::Ok}, // 0 to a negative power
        {"2^x", 3, 8, EvalResult::Ok},
        {"x^(1/3)", -8, -2, EvalResult::Ok},
        {"x^0.5", -4, 0, EvalResult::Imaginary},
        {"x^0.3", -2, 0, EvalResult::Undefined},
        {"x^(-1)", -2, -0.5, EvalResult::Ok},
        {"x^2", -2, 4, EvalResult::Ok},
        {"x^2.5", -2, 0, EvalResult::Imaginary},
        {"x^(2/3)", -8, 4, EvalResult::Ok},
        {"x^(-1/3)", -8, -0.5, EvalResult::Ok},
        {"x^1e", -2, 0, EvalResult::Undefined}, // irrational exponent of a negative number
        {"(ln x)^2", -1, -std::pow(3.141592653589793, 2),
         EvalResult::Imaginary}, // rounding-size part
        {"e^(ln x)", -2, -2, EvalResult::Imaginary},
        {"sen(ln x)", -1, 0, EvalResult::Imaginary},
        {"x*x*x", 1e200, kInf, EvalResult::Ok},
        {"-x^2+4", 3, 13, EvalResult::Ok},
        {"4-x^2", 3, -5, EvalResult::Ok},
        {"x/2/4", 3, 6, EvalResult::Ok},
        {"1+2+3+4+5+6+7+8+9+1+2", 0, 48, EvalResult::Ok},
        {"2.5x-10", 4, 0, EvalResult::Ok},
    };
    CheckCases(std::begin(cases), std::end(cases));
}

// Random typed text of a few levels: operators, functions, negative bases, fractions.
std::string RandomText(std::mt19937& random, int depth) {
    const char* leaves[] = {"x", "2", "0", "0.5", "(1/3)", "e", "pi", "(-x)", "3", "(x-1)"};
    const char* functions[] = {"sen", "cos", "tan", "ln", "log", "e^"};
    const char* operators[] = {"+", "-", "*", "/", "^"};
    // Depth bounds the recursion; stopping early one time in four also gives uneven trees.
    if (depth == 0 || random() % 4 == 0)
        return leaves[random() % std::size(leaves)];
    if (random() % 3 == 0)
        return std::string(functions[random() % std::size(functions)]) + "(" +
               RandomText(random, depth - 1) + ")";
    // The parentheses fix the grouping, so the random operators are not regrouped by precedence.
    return "(" + RandomText(random, depth - 1) + operators[random() % std::size(operators)] +
           RandomText(random, depth - 1) + ")";
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, yet any NaN matches any other whatever its
// payload.
bool SameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// EvaluateAt takes a shortcut while values stay real; it must give exactly what the complex
// evaluation gives, value and status.
TEST(EvaluateAt, AgreesWithTheComplexEvaluation) {
    // A fixed seed repeats the same random sequence on each run. The points include both zeros,
    // negative bases and values whose square overflows.
    std::mt19937 random(12345);
    const double points[] = {-8, -2, -1, -0.5, -0.0, 0, 0.5, 1, 2, 30, 90, 1e200, -1e200};
    int imaginary = 0, undefined = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string typed = RandomText(random, 4);
        std::string text = typed;
        ASSERT_EQ(PrepareExpression(text), 0) << typed;
        ExprTree tree = ParseExpression(text);
        for (double x : points) {
            SCOPED_TRACE(typed + " at x = " + ::testing::PrintToString(x));
            // Set by hand before calling EvaluateNode directly, so that a verdict from the
            // preceding point cannot carry over.
            EvalStatus = EvalResult::Ok;
            const std::complex<double> full = EvaluateNode(*tree, x);
            EvalResult status = EvalStatus;
            // Taken before the status can turn to Imaginary, so an imaginary result keeps its real
            // part and only an undefined one becomes 0.
            double expected = status == EvalResult::Ok ? full.real() : 0;
            // A NaN imaginary part does not count as imaginary; the status then stays Ok.
            if (status == EvalResult::Ok && full.imag() != 0 && !std::isnan(full.imag()))
                status = EvalResult::Imaginary;

            const double value = EvaluateAt(*tree, x);
            ASSERT_EQ(EvalStatus, status);
            ASSERT_TRUE(SameBits(value, expected)) << value << " vs " << expected;
            imaginary += status == EvalResult::Imaginary;
            undefined += status == EvalResult::Undefined;
        }
    }
    // The texts reach both ways out of the real shortcut.
    EXPECT_GT(imaginary, 100);
    EXPECT_GT(undefined, 100);
}

// A failed evaluation must not taint the next: after 1/x at 0, x+1 at 1 gives 2 with status Ok.
TEST(EvaluateAt, StatusIsResetByTheNextCall) {
    ExprTree undefined = Tree("1/x");
    ExprTree fine = Tree("x+1");
    EvaluateAt(*undefined, 0);
    ASSERT_EQ(EvalStatus, EvalResult::Undefined);
    EXPECT_EQ(EvaluateAt(*fine, 1), 2);
    EXPECT_EQ(EvalStatus, EvalResult::Ok);
}

TEST(EvaluateAt, LeavesWithoutValue) {
    // The indeterminate leaf f yields 0 and marks the result undefined. The empty leaf below also
    // counts as 0 but leaves the status alone, so 0+3 is 3.
    ExprNode indeterminate('f');
    EXPECT_EQ(EvaluateAt(indeterminate, 1), 0);
    EXPECT_EQ(EvalStatus, EvalResult::Undefined);

    ExprTree sum = MakeNode('+', MakeLeaf('\0'), MakeLeaf('3'));
    EXPECT_EQ(EvaluateAt(*sum, 1), 3);
    EXPECT_EQ(EvalStatus, EvalResult::Ok);
}

TEST(EvaluateAt, LongChainOfTerms) {
    std::string text = "x";
    // 3001 terms of value 2 make 6002. The parser groups sums to the right, so evaluation must
    // cope with about 3000 levels.
    for (int i = 0; i < 3000; ++i)
        text += "+x";
    ExprTree tree = Tree(text);
    EXPECT_EQ(EvaluateAt(*tree, 2), 6002);
}

TEST(ComplexPower, Branches) {
    using C = std::complex<double>;
    // ComplexPower keeps Ok for a complex result: (-4)^0.5 is 2i with status Ok, and marking it
    // imaginary is left to the evaluation above. Only (-2)^0.3 is undefined here, with value 0.
    // i^i is real, e^(-pi/2), about 0.208.
    const struct {
        C z, w, expected;
        EvalResult status;
    } cases[] = {
        {{2, 0}, {3, 0}, {8, 0}, EvalResult::Ok},
        {{0, 0}, {0, 0}, {1, 0}, EvalResult::Ok},
        {{-8, 0}, {1.0 / 3, 0}, {-2, 0}, EvalResult::Ok},
        {{-4, 0}, {0.5, 0}, {0, 2}, EvalResult::Ok},
        {{-2, 0}, {0.3, 0}, {0, 0}, EvalResult::Undefined},
        {{-1, 0}, {0, 1}, {std::nan(""), std::nan("")}, EvalResult::Ok}, // real log of a negative
        {{0, 1}, {2, 0}, {-1, 0}, EvalResult::Ok},                       // i^2
        {{std::exp(1.0), 0}, {0, kInf / kInf}, {std::nan(""), std::nan("")}, EvalResult::Ok},
        {{0, 1}, {0, 1}, {std::exp(-3.141592653589793 / 2), 0}, EvalResult::Ok}, // i^i
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.z) + " ^ " + ::testing::PrintToString(c.w));
        EvalStatus = EvalResult::Ok;
        C value = ComplexPower(c.z, c.w);
        EXPECT_EQ(EvalStatus, c.status);
        for (auto [got, want] : {std::pair{value.real(), c.expected.real()},
                                 std::pair{value.imag(), c.expected.imag()}}) {
            // NaN differs from every number including itself, so it is tested by kind and not by
            // distance.
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got));
            else
                EXPECT_NEAR(got, want, 1e-12);
        }
    }
}

TEST(SmallFraction, WholeOrNinths) {
    // A value passes if it is whole or a fraction with a small denominator, given in lowest terms:
    // 4.25 is 17/4 and 4/8 is 1/2, but 0.3 would need tenths. Negative, huge and NaN values are
    // refused. The slack covers rounding only: 2.9999999999999996 counts as 3, while
    // 2.333333333333, about 3e-13 off, is not 7/3.
    const struct {
        double v;
        bool ok;
        int numerator, denominator;
    } cases[] = {
        {3, true, 3, 1},
        {0.5, true, 1, 2},
        {2.5, true, 5, 2},
        {1.0 / 3, true, 1, 3},
        {4.25, true, 17, 4},
        {0.3, false, 0, 0},
        {-0.5, false, 0, 0},
        {1e300, false, 0, 0},
        {std::nan(""), false, 0, 0},
        {4.0 / 8, true, 1, 2},
        // folded exponents one rounding unit away from the fraction they stand for
        {2 + 1.0 / 3, true, 7, 3},
        {0.1 * 3 * 10, true, 3, 1},
        {2.9999999999999996, true, 3, 1},
        {2.333333333333, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        int numerator = 0, denominator = 0;
        ASSERT_EQ(SmallFraction(c.v, numerator, denominator), c.ok);
        // The outputs are compared only on success; a refusal promises nothing about them.
        if (c.ok) {
            EXPECT_EQ(numerator, c.numerator);
            EXPECT_EQ(denominator, c.denominator);
        }
    }
}

TEST(SmallFraction, SimplifiedPowerOfNegativeBaseKeepsItsValue) {
    // x*x*x^(1/3) folds its exponent to 2.3333333333333335; it must stay real at x = -8.
    std::string text = "x*x*x^(1/3)";
    ASSERT_EQ(PrepareExpression(text), 0);
    ExprTree f = ParseExpression(text);
    const double typed = EvaluateAt(*f, -8);
    ASSERT_EQ(EvalStatus, EvalResult::Ok);
    // As typed, the value is 64 * -2 = -128. After folding it is (-8)^(7/3) = (-2)^7, the same
    // number, provided the exponent is still recognised as 7/3.
    SimplifyFully(*f);
    const double simplified = EvaluateAt(*f, -8);
    EXPECT_EQ(EvalStatus, EvalResult::Ok);
    EXPECT_NEAR(simplified, typed, 1e-9);
    EXPECT_NEAR(typed, -128, 1e-9);
}

TEST(Trigonometry, DegreesWithComplexArguments) {
    using C = std::complex<double>;
    const double k = 3.141592653589793 / 180;
    const C z(30, 20);
    // The reference scales both parts to radians, so the imaginary part of a degree argument is
    // also multiplied by pi/180.
    const C rad(z.real() * k, z.imag() * k);
    for (auto [got, want] :
         {std::pair{SinDegrees(z), std::sin(rad)}, std::pair{CosDegrees(z), std::cos(rad)},
          std::pair{TanDegrees(z), std::tan(rad)}}) {
        EXPECT_NEAR(got.real(), want.real(), 1e-14);
        EXPECT_NEAR(got.imag(), want.imag(), 1e-14);
    }
}

} // namespace
