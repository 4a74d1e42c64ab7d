#include "cli/CompileFunction.h"

#include "cli/Budget.h"
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

int CompileFunction(const std::string& text, ExprTree& tree) {
    if (text.size() > kMaxFunctionText)
        throw TooLarge("la función es demasiado larga (" + std::to_string(text.size()) +
                       " caracteres; el máximo es " + std::to_string(kMaxFunctionText) + ")");
    std::string prepared = text;
    const int result = PrepareExpression(prepared);
    if (result != 0)
        return result;
    ExprTree parsed = ParseExpression(prepared);
    if (!SimplifyWithin(*parsed, kMaxSimplifySteps))
        throw TooLarge("la función es demasiado grande para simplificarla");
    CheckDepth(*parsed, "la función");
    tree = std::move(parsed);
    return 0;
}

ExprTree SimplifiedDerivative(const ExprNode& f, bool degrees) {
    ExprTree derivative = degrees ? DifferentiateDegreesWithin(f, kMaxDerivativeNodes)
                                  : DifferentiateWithin(f, kMaxDerivativeNodes);
    if (!derivative)
        throw TooLarge("la derivada es demasiado grande (más de " +
                       std::to_string(kMaxDerivativeNodes) + " nodos)");
    if (!SimplifyWithin(*derivative, kMaxSimplifySteps))
        throw TooLarge("la derivada es demasiado grande para simplificarla");
    CheckDepth(*derivative, "la derivada");
    return derivative;
}
