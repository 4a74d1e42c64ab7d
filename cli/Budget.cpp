/*
 * Measures a tree with a list of pending nodes instead of recursion, so a tree nested too deep for
 * recursive code can still be counted or refused.
 */
#include "cli/Budget.h"

#include <algorithm>
#include <utility>
#include <vector>

std::size_t CountNodes(const ExprNode& tree) {
    std::size_t count = 0;
    std::vector<const ExprNode*> pending{&tree};
    while (!pending.empty()) {
        const ExprNode* node = pending.back();
        pending.pop_back();
        ++count;
        if (node->left)
            pending.push_back(node->left.get());
        if (node->right)
            pending.push_back(node->right.get());
    }
    return count;
}

std::size_t TreeDepth(const ExprNode& tree) {
    std::size_t deepest = 0;
    // Each node carries its own level, as the order of the visits says nothing about depth: a root
    // with one child gives 2.
    std::vector<std::pair<const ExprNode*, std::size_t>> pending{{&tree, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        if (node->left)
            pending.push_back({node->left.get(), depth + 1});
        if (node->right)
            pending.push_back({node->right.get(), depth + 1});
    }
    return deepest;
}

void CheckDepth(const ExprNode& tree, const std::string& what) {
    const std::size_t depth = TreeDepth(tree);
    // The limit itself passes: 10000 levels are accepted and 10001 throw.
    if (depth > kMaxTreeDepth)
        throw TooLarge(what + " tiene demasiados niveles de anidamiento (" + std::to_string(depth) +
                       "; el máximo es " + std::to_string(kMaxTreeDepth) + ")");
}
