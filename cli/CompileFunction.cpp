/*
 * Turns the text of a function into a simplified tree, and that tree into its simplified
 * derivative, within the limits of Budget.h. Text that PrepareExpression refuses comes back as its
 * nonzero code, while work beyond a limit throws TooLarge.
 */
#include "cli/CompileFunction.h"

#include "cli/Budget.h"
#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/SolveInput.h"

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
    // Measured after simplifying, because the simplified tree is the one handed to the caller.
    CheckDepth(*parsed, "la función");
    // Assigned last, so a refusal or an exception leaves the caller's tree as it was.
    tree = std::move(parsed);
    return 0;
}

ExprTree SimplifiedDerivative(const ExprNode& f, AngleUnit unit) {
    // An empty result means the node limit was passed, so it must be tested before the tree is
    // used.
    ExprTree derivative = DifferentiateInWithin(f, unit, kMaxDerivativeNodes);
    if (!derivative)
        throw TooLarge("la derivada es demasiado grande (más de " +
                       std::to_string(kMaxDerivativeNodes) + " nodos)");
    if (!SimplifyWithin(*derivative, kMaxSimplifySteps))
        throw TooLarge("la derivada es demasiado grande para simplificarla");
    CheckDepth(*derivative, "la derivada");
    return derivative;
}

std::string FunctionRefusal(const std::string& text) {
    // The report's line, " Los paréntesis no están bien cerrados.", as the end of a sentence.
    std::string reason(FunctionRefusalText(text));
    const std::size_t first = reason.find_first_not_of(' ');
    // A text of spaces alone is erased whole, which is why the next steps test for empty.
    reason.erase(0, first == std::string::npos ? reason.size() : first);
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    // Only A to Z are lowered: "Los" becomes "los", and a capital with an accent stays.
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return "la función es incorrecta: " + reason;
}

AngleUnit AngleUnitOption(const Arguments& parsed) {
    return parsed.flags.count(kRadiansFlag) > 0 ? AngleUnit::Radians : AngleUnit::Degrees;
}

std::string AngleUnitLine(const ExprNode& f, AngleUnit unit) {
    // The unit changes nothing in a function without angles, so the line is left empty.
    if (!UsesAngles(f))
        return {};
    return "Ángulos en " + std::string(AngleUnitName(unit)) + ".";
}
