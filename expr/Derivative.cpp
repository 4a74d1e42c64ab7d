#include "expr/Derivative.h"

#include "expr/ConstantTable.h"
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

template <typename T> T Pop(std::vector<T>& items) {
    T top = std::move(items.back());
    items.pop_back();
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

// The size of a rule's result, given the sizes of the operand derivatives it may hold.
std::size_t ResultSize(const ExprNode& result, const ExprNode* du, std::size_t duSize,
                       const ExprNode* dv, std::size_t dvSize) {
    std::size_t size = 0;
    std::vector<const ExprNode*> stack{&result};
    while (!stack.empty()) {
        const ExprNode* n = stack.back();
        stack.pop_back();
        if (n == du || n == dv) {
            size += n == du ? duSize : dvSize;
            continue;
        }
        ++size;
        if (n->left)
            stack.push_back(n->left.get());
        if (n->right)
            stack.push_back(n->right.get());
    }
    return size;
}

// Bottom-up over the tree with an explicit stack: long sums and fitted polynomials make trees
// deeper than the call stack. Limited, the sizes of the finished derivatives are kept beside
// them and the build stops once they hold more nodes than maxNodes; the unlimited build is
// compiled apart so that the keystroke path pays nothing for the count.
template <bool Limited> ExprTree Derive(const ExprNode& root, bool degrees, std::size_t maxNodes) {
    struct Pending {
        const ExprNode* node;
        bool operandsDone;
    };
    std::vector<Pending> pending{{&root, false}};
    std::vector<ExprTree> derivatives; // of finished operands, left below right
    std::vector<std::size_t> sizes;    // of the derivatives, when counted
    std::size_t liveNodes = 0;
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
        if constexpr (Limited) {
            const std::size_t dvSize = n.right ? Pop(sizes) : 1;
            const std::size_t duSize = n.left ? Pop(sizes) : 1;
            const ExprNode* duNode = du.get();
            const ExprNode* dvNode = dv.get();
            ExprTree result = Rule(n, std::move(du), std::move(dv), degrees);
            const std::size_t size = ResultSize(*result, duNode, duSize, dvNode, dvSize);
            liveNodes = liveNodes - (n.left ? duSize : 0) - (n.right ? dvSize : 0) + size;
            if (liveNodes > maxNodes)
                return nullptr;
            derivatives.push_back(std::move(result));
            sizes.push_back(size);
        } else {
            derivatives.push_back(Rule(n, std::move(du), std::move(dv), degrees));
        }
    }
    return Pop(derivatives);
}

} // namespace

ExprTree Differentiate(const ExprNode& tree) {
    return Derive<false>(tree, false, 0);
}

ExprTree DifferentiateDegrees(const ExprNode& tree) {
    return Derive<false>(tree, true, 0);
}

ExprTree DifferentiateWithin(const ExprNode& tree, std::size_t maxNodes) {
    return Derive<true>(tree, false, maxNodes);
}

ExprTree DifferentiateDegreesWithin(const ExprNode& tree, std::size_t maxNodes) {
    return Derive<true>(tree, true, maxNodes);
}

ExprTree DifferentiateIn(const ExprNode& tree, AngleUnit unit) {
    return Derive<false>(tree, unit == AngleUnit::Degrees, 0);
}

ExprTree DifferentiateInWithin(const ExprNode& tree, AngleUnit unit, std::size_t maxNodes) {
    return Derive<true>(tree, unit == AngleUnit::Degrees, maxNodes);
}

bool IsDegreeFactor(const ExprNode& node) {
    if (node.code != '/' || !node.left || !node.right || node.left->code != 'p' ||
        !node.left->IsLeaf() || !node.right->IsLeaf())
        return false;
    const char code = node.right->code;
    return ConstantTableData::IsEntryCode(code) &&
           ConstantTableData::IndexOf(code) < ConstantTable.count &&
           ConstantTable.values[ConstantTableData::IndexOf(code)] == 180;
}

bool IsDegreeProduct(const ExprNode& node) {
    return node.code == '*' && node.left && node.right && IsDegreeFactor(*node.left) &&
           IsFunctionCode(node.right->code);
}
