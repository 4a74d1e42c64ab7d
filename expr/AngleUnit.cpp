#include "expr/AngleUnit.h"

#include "expr/ExprNode.h"

#include <vector>

bool UsesAngles(const ExprNode& tree) {
    // An explicit stack: long sums make trees deeper than the call stack.
    std::vector<const ExprNode*> pending{&tree};
    while (!pending.empty()) {
        const ExprNode* node = pending.back();
        pending.pop_back();
        if (node->code == 's' || node->code == 'c' || node->code == 't')
            return true;
        if (node->left)
            pending.push_back(node->left.get());
        if (node->right)
            pending.push_back(node->right.get());
    }
    return false;
}
