#pragma once
// Short builders for hand-made trees in display tests.

#include "expr/ExprNode.h"

inline ExprTree Leaf(char code) {
    return MakeLeaf(code);
}
inline ExprTree Op(char code, ExprTree left, ExprTree right) {
    return MakeNode(code, std::move(left), std::move(right));
}
inline ExprTree Fn(char code, ExprTree argument) {
    return MakeNode(code, std::move(argument));
}
