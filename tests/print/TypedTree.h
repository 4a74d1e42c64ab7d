/*
 * Turns typed text into a tree by preparing, parsing and simplifying it in that order. Text that
 * preparation rejects fails the test but still yields a leaf, so callers can dereference the
 * result.
 */
#pragma once
// Typed text to the simplified tree the windows show.

#include "expr/ExprNode.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"

#include <gtest/gtest.h>

#include <string>

inline ExprTree TypedTree(const std::string& text) {
    std::string prepared = text;
    const int result = PrepareExpression(prepared);
    EXPECT_EQ(result, 0) << text;
    if (result != 0)
        return MakeLeaf('0');
    ExprTree tree = ParseExpression(prepared);
    SimplifyFully(*tree);
    return tree;
}
