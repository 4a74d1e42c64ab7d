#include "expr/Derivative.h"

#include "expr/Simplifier.h"

#include <utility>
#include <vector>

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

ExprTree Pop(std::vector<ExprTree>& trees) {
    ExprTree top = std::move(trees.back());
    trees.pop_back();
    return top;
}

// pi/180: the inner derivative of an angle in degrees.
ExprTree DegreeFactor() {
    ExprTree k180 = MakeNumberNode(180);
    if (!k180) // table full: 180 = 4*(5*9) needs no entry
        k180 = Node('*', Leaf('4'), Node('*', Leaf('5'), Leaf('9')));
    return Node('/', Leaf('p'), std::move(k180));
}

// The derivative of one node, given du and dv, the derivatives of its operands (0 when absent).
ExprTree Rule(const ExprNode& n, ExprTree du, ExprTree dv, bool degrees) {
    // u, v: copies of the operands (1 when absent).
    auto u = [&n] { return n.left ? CopyTree(*n.left) : Leaf('1'); };
    auto v = [&n] { return n.right ? CopyTree(*n.right) : Leaf('1'); };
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

// Bottom-up over the tree with an explicit stack: long sums and fitted polynomials make trees
// deeper than the call stack.
ExprTree Derive(const ExprNode& root, bool degrees) {
    struct Pending {
        const ExprNode* node;
        bool operandsDone;
    };
    std::vector<Pending> pending{{&root, false}};
    std::vector<ExprTree> derivatives; // of finished operands, left below right
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        const ExprNode& n = *p.node;
        if (!p.operandsDone) {
            pending.push_back({&n, true});
            if (n.right)
                pending.push_back({n.right.get(), false});
            if (n.left)
                pending.push_back({n.left.get(), false});
            continue;
        }
        ExprTree dv = n.right ? Pop(derivatives) : Leaf('0');
        ExprTree du = n.left ? Pop(derivatives) : Leaf('0');
        derivatives.push_back(Rule(n, std::move(du), std::move(dv), degrees));
    }
    return Pop(derivatives);
}

} // namespace

ExprTree Differentiate(const ExprNode& tree) {
    return Derive(tree, false);
}

ExprTree DifferentiateDegrees(const ExprNode& tree) {
    return Derive(tree, true);
}
