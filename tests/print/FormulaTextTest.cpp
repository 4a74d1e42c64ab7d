// The printed text of a tree reads back, through the engine, to the same values.
#include "print/FormulaText.h"
#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/Evaluator.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPoints[] = {-2.3, -0.5, 0.5, 1.7, 3.0, 47.0};

struct Value {
    double value;
    EvalResult status;
};

std::vector<Value> ValuesOf(const ExprNode& tree) {
    std::vector<Value> values;
    for (double x : kPoints) {
        const double v = EvaluateAt(tree, x);
        values.push_back({v, EvalStatus});
    }
    return values;
}

// Prints the tree, reads the text back and compares values at every point. The original is
// evaluated first: reading the text back refills the constant table.
void ExpectReadsBack(const ExprNode& tree) {
    const std::vector<Value> before = ValuesOf(tree);
    const std::string text = FormulaText(tree);
    SCOPED_TRACE("printed: " + text);
    std::string prepared = text;
    ASSERT_EQ(PrepareExpression(prepared), 0);
    const ExprTree back = ParseExpression(prepared);
    const std::vector<Value> after = ValuesOf(*back);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(kPoints[i]);
        EXPECT_EQ(after[i].status, before[i].status);
        if (before[i].status == EvalResult::Ok && std::isfinite(before[i].value)) {
            EXPECT_NEAR(after[i].value, before[i].value, 1e-12 * (1 + std::fabs(before[i].value)));
        }
    }
}

ExprTree Parse(const std::string& typed) {
    std::string prepared = typed;
    EXPECT_EQ(PrepareExpression(prepared), 0) << typed;
    return ParseExpression(prepared);
}

} // namespace

TEST(FormulaText, TypedFunctionsAndTheirDerivativesReadBack) {
    // The engine's own grammar: exponents and function arguments run over products,
    // quotients group to the right and bind more loosely than products, a leading minus
    // binds more tightly than a power.
    const char* typed[] = {
        "x^2-4",
        "3x^2-2x+1",
        "-x^2+4",
        "4-x^2",
        "(x-1)(x+2)",
        "sen x",
        "sen(x)^2",
        "(sen x)^2",
        "sen x*cos x",
        "x^2*3",
        "e^(2x)",
        "ln(x)/x",
        "x/2*3",
        "1/2*x",
        "x*2/3",
        "x/2/4",
        "2^x^2",
        "-sen x",
        "x-(x-1)",
        "2.5x-1.25",
        "log(x+1)/(x-3)",
        "tan(x/2)-x^0.5",
        "(x^2)*3+e^x*x",
        "(e^x)^2/(1+x)",
        "x*-2",
        "--x",
        "x-(-x)",
        "1/(x+1)^2-pi*x",
        "(2/x)^(x/3)",
        "-(x*2)^3",
        "ln(x^2+1)*sen(x)/cos(x)-10.5",
    };
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const ExprTree tree = Parse(text);
        ExpectReadsBack(*tree);
        const ExprTree derivative = Differentiate(*Parse(text));
        ExpectReadsBack(*derivative);
    }
}

TEST(FormulaText, NamesAndNegativeConstants) {
    EXPECT_EQ(FormulaText(*Parse("sen x+cos x+tan x+log x+ln x+e+pi")),
              "sen(x)+cos(x)+tan(x)+log(x)+ln(x)+e+pi");
    // A negative table entry (as the simplifier makes them) needs parentheses almost anywhere.
    auto useNegativeEntry = [] {
        ConstantTable.count = 0;
        return ConstantTable.Append(-2.5, "-2.5");
    };
    const ExprTree n = MakeLeaf(useNegativeEntry());
    const ExprTree x = MakeLeaf('x');
    const ExprTree two = MakeLeaf('2');
    std::vector<ExprTree> trees;
    trees.push_back(MakePower(*x, *n));
    trees.push_back(MakePower(*n, *two));
    trees.push_back(MakeDifference(*x, *n));
    trees.push_back(MakeSum(*x, *MakeNeg(*n)));
    trees.push_back(MakeSum(*x, *n));
    trees.push_back(MakeProduct(*n, *x));
    trees.push_back(MakeProduct(*x, *n));
    trees.push_back(MakeQuotient(*x, *n));
    trees.push_back(MakeExp(*n));
    trees.push_back(MakeNeg(*MakePower(*x, *two)));
    trees.push_back(MakeNeg(*MakeExp(*x)));
    trees.push_back(MakeDifference(*x, *MakeSum(*x, *two)));
    trees.push_back(MakeDifference(*x, *MakeNeg(*x)));
    trees.push_back(MakeDifference(*MakeDifference(*x, *two), *x));
    trees.push_back(MakeQuotient(*MakeSin(*x), *two));
    trees.push_back(MakeProduct(*MakePower(*x, *two), *two));
    trees.push_back(MakeSum(*MakeSum(*x, *two), *x));
    trees.push_back(MakeSum(*x, *MakeProduct(*MakeNeg(*x), *MakePower(*x, *two))));
    for (const ExprTree& tree : trees) {
        useNegativeEntry();
        ExpectReadsBack(*tree);
    }
}
