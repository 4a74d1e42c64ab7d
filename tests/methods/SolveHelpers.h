/*
 * Turns typed text into trees and runs the solver on them. Solve calls Compile and passes on raw
 * pointers, so its TypedFunction must outlive the run. The recorded report is returned by value.
 */
#pragma once
// Typed text to the trees a solver run reads.

#include "expr/ExprNode.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/RootFinding.h"
#include "tests/methods/RecordingSink.h"

#include <gtest/gtest.h>

#include <string>

struct TypedFunction {
    ExprTree f;
    ExprTree newtonDerivative;
};

inline TypedFunction Compile(const std::string& text, AngleUnit unit = AngleUnit::Degrees) {
    std::string prepared = text;
    const int result = PrepareExpression(prepared);
    // EXPECT, not ASSERT, since gtest's ASSERT does a plain return and needs a void function.
    EXPECT_EQ(result, 0) << text;
    TypedFunction function;
    if (result != 0)
        return function;
    function.f = ParseExpression(prepared);
    SimplifyFully(*function.f);
    function.newtonDerivative = NewtonDerivative(*function.f, unit);
    return function;
}

inline RecordingSink Solve(RootMethod method, const std::string& text, double a, double b,
                           const std::string& tolerance, AngleUnit unit = AngleUnit::Degrees) {
    const TypedFunction function = Compile(text, unit);
    RecordingSink sink;
    // Text that failed to compile leaves f null, which goes in as an invalid function.
    SolveEquation(method, function.f != nullptr, function.f.get(), function.newtonDerivative.get(),
                  a, b, tolerance, sink, unit);
    return sink;
}
