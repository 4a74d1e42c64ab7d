/*
 * Builds, copies, compares, frees and prints expression trees whose nodes own their children
 * through unique_ptr. Copying and comparing loop down the right spine and recurse only into left
 * children, so their stack depth follows left nesting rather than chain length. The operand
 * builders all deep-copy through CopyTree before MakeNode takes ownership, so a result shares no
 * node with its operands.
 */
#include "expr/ExprNode.h"

#include <vector>

ExprNode::~ExprNode() {
    // Long right-grouped chains (fitted polynomials) make deep trees: free them without
    // recursing once per level.
    std::vector<ExprTree> pending;
    if (left)
        pending.push_back(std::move(left));
    if (right)
        pending.push_back(std::move(right));
    while (!pending.empty()) {
        // Each node's children are moved to the stack before the node dies at the end of the pass,
        // so its own destructor finds nothing left to free.
        ExprTree node = std::move(pending.back());
        pending.pop_back();
        if (node->left)
            pending.push_back(std::move(node->left));
        if (node->right)
            pending.push_back(std::move(node->right));
    }
}

ExprTree MakeLeaf(char code) {
    return std::make_unique<ExprNode>(code);
}

ExprTree MakeNode(char code, ExprTree left, ExprTree right) {
    return std::make_unique<ExprNode>(code, std::move(left), std::move(right));
}

ExprTree CopyTree(const ExprNode& source) {
    // Chains group to the right (long sums of fitted polynomials): walk the right spine in a
    // loop and recurse only into left children.
    ExprTree root = MakeLeaf(source.code);
    ExprNode* target = root.get();
    for (const ExprNode* node = &source;; node = node->right.get()) {
        if (node->left)
            target->left = CopyTree(*node->left);
        if (!node->right)
            break;
        // The right child starts as a bare code, and the next pass fills in its children: for
        // +(x,+(x,1)) the second '+' is made here, then gets its x and 1.
        target->right = MakeLeaf(node->right->code);
        target = target->right.get();
    }
    return root;
}

void AssignTree(ExprNode& target, const ExprNode& source) {
    // Copy first: the source may live inside the target's children.
    ExprTree newLeft = source.left ? CopyTree(*source.left) : nullptr;
    ExprTree newRight = source.right ? CopyTree(*source.right) : nullptr;
    // The code is read before the old children are released, since releasing them may destroy
    // source.
    target.code = source.code;
    target.left = std::move(newLeft);
    target.right = std::move(newRight);
}

void SetLeafFromText(ExprNode& target, std::string_view text) {
    target.code = text.empty() ? '\0' : text.front();
    target.left.reset();
    target.right.reset();
}

void FreeTree(ExprTree& tree) {
    tree.reset();
}

static ExprTree Binary(char code, const ExprNode& a, const ExprNode& b) {
    return MakeNode(code, CopyTree(a), CopyTree(b));
}

// The operand becomes the left child and right stays null, so a sine of x is s(x).
static ExprTree Unary(char code, const ExprNode& a) {
    return MakeNode(code, CopyTree(a));
}

ExprTree MakeProduct(const ExprNode& a, const ExprNode& b) {
    return Binary('*', a, b);
}
ExprTree MakeQuotient(const ExprNode& a, const ExprNode& b) {
    return Binary('/', a, b);
}
ExprTree MakeSum(const ExprNode& a, const ExprNode& b) {
    return Binary('+', a, b);
}
ExprTree MakeDifference(const ExprNode& a, const ExprNode& b) {
    return Binary('-', a, b);
}

ExprTree MakePower(const ExprNode& a, const ExprNode& b) {
    // The leaf test separates Euler's number from an exponential: e^2 becomes e(2), but e(x)
    // squared stays ^(e(x),2).
    if (a.code == 'e' && a.IsLeaf())
        return MakeExp(b);
    return Binary('^', a, b);
}

ExprTree MakeExp(const ExprNode& a) {
    return Unary('e', a);
}
ExprTree MakeLog10(const ExprNode& a) {
    return Unary('l', a);
}
ExprTree MakeLn(const ExprNode& a) {
    return Unary('n', a);
}
ExprTree MakeSin(const ExprNode& a) {
    return Unary('s', a);
}
ExprTree MakeCos(const ExprNode& a) {
    return Unary('c', a);
}
ExprTree MakeTan(const ExprNode& a) {
    return Unary('t', a);
}
ExprTree MakeNeg(const ExprNode& a) {
    return Unary('g', a);
}

bool SameTree(const ExprNode& a, const ExprNode& b) {
    const ExprNode* x = &a;
    const ExprNode* y = &b;
    for (;;) { // along the right spine, like CopyTree
        // The negations compare whether children exist, not their addresses; once they match,
        // checking x's child is enough before dereferencing y's.
        if (x->code != y->code || !x->left != !y->left || !x->right != !y->right)
            return false;
        if (x->left && !SameTree(*x->left, *y->left))
            return false;
        if (!x->right)
            return true;
        x = x->right.get();
        y = y->right.get();
    }
}

std::string TreeText(const ExprNode& tree) {
    std::string text(1, tree.code == '\0' ? '_' : tree.code);
    if (tree.IsLeaf())
        return text;
    text += '(';
    if (tree.left)
        text += TreeText(*tree.left);
    // The comma is written even without a left child, so a lone right operand shows as (,x) and
    // differs from (x).
    if (tree.right)
        text += ',' + TreeText(*tree.right);
    return text + ')';
}
