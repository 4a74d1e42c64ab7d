#include "cli/CompileFunction.h"

#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

int CompileFunction(const std::string& text, ExprTree& tree) {
    std::string prepared = text;
    const int result = PrepareExpression(prepared);
    if (result != 0)
        return result;
    tree = ParseExpression(prepared);
    SimplifyFully(*tree);
    return 0;
}
