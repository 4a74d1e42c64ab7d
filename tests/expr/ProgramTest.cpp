// A compiled program gives what EvaluateAt gives on its tree, value and status, bit for bit.

#include "expr/Program.h"

#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Simplifier.h"
#include "tests/expr/TestTrees.h"
#include "tests/expr/TextGenerator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Ordinary points, the angles where tan has no value, and the special values.
const double kPoints[] = {-7.5, -3,   -2,    -1,     -0.5, 0,     -0.0, 0.25, 1,
                          2,    3.5,  10,    45,     90,   -90,   270,  180,  1e-310,
                          1e6,  -1e6, 1e300, -1e300, kInf, -kInf, kNaN};

// Compares at every point, with angles in degrees and in radians; returns the number of
// disagreements, each reported.
int Disagreements(const ExprNode& tree, const std::string& what) {
    int failures = 0;
    for (AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
        const Program program(tree, unit);
        for (double x : kPoints) {
            const double expected = EvaluateAt(tree, x, unit);
            const EvalResult expectedStatus = EvalStatus;
            EvalStatus = static_cast<EvalResult>(12345); // the program must set it itself
            const double value = program.Evaluate(x);
            if (EvalStatus != expectedStatus ||
                std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected)) {
                ADD_FAILURE() << what << " in " << AngleUnitName(unit) << " at x = " << x
                              << ": tree " << expected << " status "
                              << static_cast<int>(expectedStatus) << ", program " << value
                              << " status " << static_cast<int>(EvalStatus);
                ++failures;
            }
        }
    }
    return failures;
}

TEST(ProgramTest, AgreesWithTheTreeOnGeneratedFunctionsTheirSimplifiedFormsAndDerivatives) {
    TextGenerator generator(20261216);
    int failures = 0;
    for (int i = 0; i < 3000 && failures < 10; ++i) {
        std::string text = generator.Function();
        const std::string typed = text;
        if (PrepareExpression(text) != 0)
            continue;
        ExprTree raw = ParseExpression(text);
        failures += Disagreements(*raw, "raw " + typed);
        ExprTree f = CopyTree(*raw);
        SimplifyFully(*f);
        failures += Disagreements(*f, "simplified " + typed);
        ExprTree d = Differentiate(*f);
        SimplifyFully(*d);
        failures += Disagreements(*d, "derivative of " + typed);
        ExprTree degrees = DifferentiateDegrees(*f);
        SimplifyFully(*degrees);
        failures += Disagreements(*degrees, "degree derivative of " + typed);
    }
    EXPECT_EQ(failures, 0);
}

TEST(ProgramTest, AgreesOnTypicalFunctionsAndEveryFailure) {
    for (const char* text : {"3x^3-2x^2+5x-7+(sen x)(cos x)-e^(x/10)+ln(x^2+1)",
                             "x^5-4x^4+3x^3-2x^2+x-1+2.5x^0.5-1.25/(x+1)+0.75x",
                             "tan(x/3)+(log(x+10))/(ln(x+2))-(x^2-1)/(x^2+1)+e^-x",
                             "1/x",
                             "1/(x-x)",
                             "1/0",
                             "x^0.5",
                             "(-8)^(1/3)",
                             "(-8)^0.5*0",
                             "(-2)^x",
                             "x^(-3)",
                             "0^(-1)",
                             "ln(-x)",
                             "log(0)",
                             "tan(x)",
                             "x^x",
                             "e^(e^(e^x))",
                             "2^2^2^x",
                             "(x-1)^8*(x+1)^(-8)",
                             "pi*e*0.125+x"}) {
        SCOPED_TRACE(text);
        ExprTree tree = ParseTyped(text);
        ASSERT_TRUE(tree);
        EXPECT_EQ(Disagreements(*tree, text), 0);
        SimplifyFully(*tree);
        EXPECT_EQ(Disagreements(*tree, text), 0);
    }
}

TEST(ProgramTest, EveryNaNIsTheSameNaN) {
    // A folded NaN constant added to a NaN x: which of the two NaNs the sum keeps depends on
    // the order the compiler gives the operands.
    std::string text = "x+00+eeeeeeeeeesin";
    text += std::string(67, 'e') + "2^" + std::string(14, 'e');
    ExprTree tree = ParseTyped(text);
    ASSERT_TRUE(tree);
    SimplifyFully(*tree);
    EXPECT_EQ(Disagreements(*tree, "folded NaN"), 0);
    const double value = Program(*tree).Evaluate(kNaN);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(kNaN));
}

TEST(ProgramTest, FoldsConstantsAndCarriesConstantOperands) {
    ExprTree tree = ParseTyped("(2+3)*x^2+pi/4");
    ASSERT_TRUE(tree);
    const Program program(*tree);
    // x^2 in one step, then *5 and +(pi/4): the constants computed once.
    EXPECT_EQ(program.Size(), 3u);
    EXPECT_DOUBLE_EQ(program.Evaluate(2), 20 + 3.141592653589793 / 4);
}

TEST(ProgramTest, OddShapedTreesUndefinedLeavesAndTheConstantTable) {
    // Shapes the parser does not make: a sum without its right operand, a number leaf with a
    // child (evaluated for its failures only), the undefined leaf.
    ExprTree half = MakeNode('+', MakeLeaf('x'));
    EXPECT_EQ(Disagreements(*half, "+(x)"), 0);
    ExprTree leafWithChild = MakeNode('7', MakeNode('/', MakeLeaf('1'), MakeLeaf('x')));
    EXPECT_EQ(Disagreements(*leafWithChild, "7(1/x)"), 0);
    ExprTree undefined = MakeNode('*', MakeLeaf('x'), MakeLeaf('f'));
    EXPECT_EQ(Disagreements(*undefined, "x*f"), 0);
    EXPECT_EQ(Program(*undefined).Evaluate(1), 0);
    EXPECT_EQ(EvalStatus, EvalResult::Undefined);

    ExprTree withEntries = ParseTyped("1.5x+0.25");
    ASSERT_TRUE(withEntries);
    const Program program(*withEntries);
    EXPECT_EQ(program.Evaluate(2), 3.25);
    EXPECT_EQ(Disagreements(*withEntries, "1.5x+0.25"), 0);
}

TEST(ProgramTest, EmptyProgramIsUndefined) {
    const Program empty;
    EXPECT_EQ(empty.Evaluate(1), 0);
    EXPECT_EQ(EvalStatus, EvalResult::Undefined);
}

TEST(ProgramTest, SweepGivesEachPointsValueAndStatus) {
    ExprTree tree = ParseTyped("ln(x)/(x-2)");
    ASSERT_TRUE(tree);
    const Program program(*tree);
    std::vector<double> xs;
    for (int k = -10; k <= 40; ++k)
        xs.push_back(k / 10.0);
    std::vector<double> values(xs.size());
    std::vector<EvalResult> statuses(xs.size());
    program.EvaluateSweep(xs, values, statuses);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double expected = EvaluateAt(*tree, xs[i]);
        EXPECT_EQ(statuses[i], EvalStatus) << xs[i];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(values[i]), std::bit_cast<std::uint64_t>(expected))
            << xs[i];
    }
}

// x+(x+(x+...)): every sum waits for its right operand, so the stack grows with the depth.
ExprTree RightNestedSum(int depth) {
    ExprTree tree = MakeLeaf('x');
    for (int i = 0; i < depth; ++i)
        tree = MakeNode('+', MakeLeaf('x'), std::move(tree));
    return tree;
}

TEST(ProgramTest, DeepTreesCompileWithoutRecursionAndHugeOnesStayOnTheTree) {
    ExprTree deep = RightNestedSum(5000);
    const Program program(*deep);
    EXPECT_TRUE(program.Compiled());
    EXPECT_EQ(program.Evaluate(1), 5001);
    EXPECT_EQ(EvalStatus, EvalResult::Ok);

    // Beyond the program limit the tree walk evaluates it.
    ExprTree chain = RightNestedSum(static_cast<int>(Program::kMaxOperations));
    const Program huge(*chain);
    EXPECT_FALSE(huge.Compiled());
    ASSERT_NE(huge.Tree(), nullptr);
    EXPECT_TRUE(SameTree(*huge.Tree(), *chain));
}

TEST(ProgramTest, ACopyKeepsItsFunctionWhenTheConstantTableIsReused) {
    ExprTree first = ParseTyped("1.5x+0.25");
    ASSERT_TRUE(first);
    const Program program(*first);
    const Program copy(program);
    Program assigned;
    assigned = program;
    // A new text takes the entries the first one named.
    ASSERT_TRUE(ParseTyped("7.5x+3.25"));
    for (const Program* p : {&copy, static_cast<const Program*>(&assigned)}) {
        EXPECT_EQ(p->Evaluate(2), 3.25);
        ASSERT_NE(p->Tree(), nullptr);
        EXPECT_NE(p->Tree(), program.Tree()) << "a tree of its own";
        EXPECT_TRUE(SameTree(*p->Tree(), *first));
    }
    // A deep program runs on a stack of its own.
    ExprTree deep = RightNestedSum(5000);
    const Program deepProgram(*deep);
    const Program deepCopy(deepProgram);
    EXPECT_EQ(deepCopy.Evaluate(1), 5001);
    const Program empty;
    const Program emptyCopy(empty);
    EXPECT_EQ(emptyCopy.Tree(), nullptr);
}

} // namespace
