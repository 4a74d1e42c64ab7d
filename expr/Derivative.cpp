#include "expr/Derivative.h"

#include "expr/Simplifier.h"

#include <utility>

namespace {

ExprTree Leaf(char code) {
    return MakeLeaf(code);
}

ExprTree Node(char code, ExprTree left, ExprTree right = nullptr) {
    return MakeNode(code, std::move(left), std::move(right));
}

// Euler's number raised to b is the exponential node, as MakePower builds it.
ExprTree Pow(ExprTree base, ExprTree exponent) {
    if (base->code == 'e' && base->IsLeaf())
        return Node('e', std::move(exponent));
    return Node('^', std::move(base), std::move(exponent));
}

// pi/180: the inner derivative of an angle in degrees.
ExprTree DegreeFactor() {
    ExprTree k180 = MakeNumberNode(180);
    if (!k180) // table full: 180 = 4*(5*9) needs no entry
        k180 = Node('*', Leaf('4'), Node('*', Leaf('5'), Leaf('9')));
    return Node('/', Leaf('p'), std::move(k180));
}

ExprTree Derive(const ExprNode& n, bool degrees) {
    // u, v: the operands (1 when absent); du, dv: their derivatives (0 when absent).
    auto u = [&n] { return n.left ? CopyTree(*n.left) : Leaf('1'); };
    auto v = [&n] { return n.right ? CopyTree(*n.right) : Leaf('1'); };
    ExprTree du = n.left ? Derive(*n.left, degrees) : Leaf('0');
    ExprTree dv = n.right ? Derive(*n.right, degrees) : Leaf('0');
    auto angle = [degrees](ExprTree t) {
        return degrees ? Node('*', DegreeFactor(), std::move(t)) : std::move(t);
    };

    switch (n.code) {
    case 'x':
        return Leaf('1');
    case 'f':
        return Leaf('f');
    case '+':
        return Node('+', std::move(du), std::move(dv));
    case '-':
        return Node('-', std::move(du), std::move(dv));
    case '*':
        return Node('+', Node('*', u(), std::move(dv)), Node('*', v(), std::move(du)));
    case '/':
        return Node('*', Node('/', Leaf('1'), Pow(v(), Leaf('2'))),
                    Node('-', Node('*', v(), std::move(du)), Node('*', u(), std::move(dv))));
    case '^':
        return Node('+',
                    Node('*', Node('*', v(), Pow(u(), Node('-', v(), Leaf('1')))), std::move(du)),
                    Node('*', Node('*', Pow(u(), v()), Node('n', u())), std::move(dv)));
    case 'g':
        return Node('g', std::move(du));
    case 'e':
        return Node('*', Node('e', u()), std::move(du));
    case 's':
        return Node('*', angle(Node('c', u())), std::move(du));
    case 'c':
        return Node('*', angle(Node('g', Node('s', u()))), std::move(du));
    case 't':
        return Node('*', angle(Pow(Node('/', Leaf('1'), Node('c', u())), Leaf('2'))),
                    std::move(du));
    case 'n': {
        ExprTree reciprocal = Node('/', Leaf('1'), u());
        SimplifyFully(*reciprocal);
        return Node('*', std::move(reciprocal), std::move(du));
    }
    case 'l':
        // log e stays a tree: the factor of the base-10 logarithm
        return Node('*', Node('/', Node('l', Leaf('e')), u()), std::move(du));
    default: // numbers, pi, the empty operand
        return Leaf('0');
    }
}

} // namespace

ExprTree Differentiate(const ExprNode& tree) {
    return Derive(tree, false);
}

ExprTree DifferentiateDegrees(const ExprNode& tree) {
    return Derive(tree, true);
}
