#pragma once
// A typed function as the windows hold it: prepared, parsed, simplified and compiled.

#include "expr/Program.h"
#include "expr/Simplifier.h"
#include "tests/expr/TestTrees.h"

#include <string>

inline Program TypedProgram(const std::string& text) {
    ExprTree tree = ParseTyped(text);
    if (!tree)
        return Program();
    SimplifyFully(*tree);
    return Program(std::move(tree));
}
