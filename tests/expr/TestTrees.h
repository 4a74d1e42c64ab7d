#pragma once
// Trees for engine tests: built from typed text, written back in prefix form.

#include "expr/ConstantTable.h"
#include "expr/ExprNode.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

#include <gtest/gtest.h>

#include <string>

// Prepares and parses a typed text; a refused text fails the test and gives null.
inline ExprTree ParseTyped(std::string text) {
    const std::string typed = text;
    const int result = PrepareExpression(text);
    EXPECT_EQ(result, 0) << "refused: " << typed;
    return result == 0 ? ParseExpression(text) : nullptr;
}

// Prefix text with table entries written as [text]: leaves as their code, the empty operand as ?,
// nodes as code(left) or code(left,right).
inline std::string NumberedTree(const ExprNode& n) {
    if (ConstantTableData::IsEntryCode(n.code) && n.IsLeaf()) {
        std::string entry(1, '[');
        entry += ConstantTable.texts[ConstantTableData::IndexOf(n.code)];
        entry += ']';
        return entry;
    }
    std::string text(1, n.code ? n.code : '?');
    if (n.IsLeaf())
        return text;
    text += '(';
    if (n.left)
        text += NumberedTree(*n.left);
    if (n.right) {
        text += ',';
        text += NumberedTree(*n.right);
    }
    text += ')';
    return text;
}

// The caller's simplify loop, with a bound so that a rule cycle fails the test instead of
// hanging it. Returns whether the loop ended.
inline bool SimplifyToEnd(ExprNode& tree, int maxSteps = 100000) {
    for (int step = 0; step < maxSteps; ++step)
        if (SimplifyStep(tree) == 0)
            return true;
    ADD_FAILURE() << "simplify loop still rewriting after " << maxSteps
                  << " steps: " << NumberedTree(tree);
    return false;
}
