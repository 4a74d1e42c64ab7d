#pragma once
// Expression trees: every function of x is a binary tree of ExprNode.
//
// Ownership: a node owns its children; trees never share nodes. Builders copy their operands,
// so callers may pass the same tree twice and keep what they passed.
//
// Codes: '*' '/' '+' '-' '^' binary; 'e' Euler's number (leaf) or exponential (unary);
// 'l' log10, 'n' ln, 's' 'c' 't' sine, cosine, tangent in degrees, 'g' negation (unary);
// 'p' pi, 'x' the variable, '0'..'9' whole numbers, 'A'..'Z' ConstantTable entries,
// 'f' indeterminate, '\0' the empty operand (leaves).

#include <memory>
#include <string>
#include <string_view>

struct ExprNode;
using ExprTree = std::unique_ptr<ExprNode>;

struct ExprNode {
    char code = '0';
    ExprTree left;
    ExprTree right;

    ExprNode() = default;
    explicit ExprNode(char leafCode) : code(leafCode) {}
    ExprNode(char nodeCode, ExprTree leftChild, ExprTree rightChild)
        : code(nodeCode), left(std::move(leftChild)), right(std::move(rightChild)) {}
    ~ExprNode();

    ExprNode(const ExprNode&) = delete;
    ExprNode& operator=(const ExprNode&) = delete;

    bool IsLeaf() const { return !left && !right; }
};

ExprTree MakeLeaf(char code);
ExprTree MakeNode(char code, ExprTree left, ExprTree right = nullptr);

ExprTree CopyTree(const ExprNode& source);
// The target takes the source's code and a copy of its children; the source may be a subtree
// of the target.
void AssignTree(ExprNode& target, const ExprNode& source);
// Code becomes the text's first character ('\0' for an empty text); children are freed.
void SetLeafFromText(ExprNode& target, std::string_view text);
// Ownership frees trees; kept for callers that want to drop a tree explicitly.
void FreeTree(ExprTree& tree);

// Builders: a new tree with the given root code over copies of the operands.
ExprTree MakeProduct(const ExprNode& a, const ExprNode& b);
ExprTree MakeQuotient(const ExprNode& a, const ExprNode& b);
ExprTree MakeSum(const ExprNode& a, const ExprNode& b);
ExprTree MakeDifference(const ExprNode& a, const ExprNode& b);
// Euler's number raised to b becomes the exponential node e(b).
ExprTree MakePower(const ExprNode& a, const ExprNode& b);
ExprTree MakeExp(const ExprNode& a);
ExprTree MakeLog10(const ExprNode& a);
ExprTree MakeLn(const ExprNode& a);
ExprTree MakeSin(const ExprNode& a);
ExprTree MakeCos(const ExprNode& a);
ExprTree MakeTan(const ExprNode& a);
ExprTree MakeNeg(const ExprNode& a);

// Classes of codes the formula writers share.
// The named functions: sine, cosine, tangent, log10 and ln.
constexpr bool IsFunctionCode(char code) {
    return code == 's' || code == 'c' || code == 't' || code == 'l' || code == 'n';
}
// Differences come from the differentiator, never from typed text; where a sum needs brackets
// so does a difference, or the formula shown would not be the one computed.
constexpr bool IsSumOrDifferenceCode(char code) {
    return code == '+' || code == '-';
}
constexpr bool IsSumOrFunctionCode(char code) {
    return IsSumOrDifferenceCode(code) || IsFunctionCode(code);
}
// The name a student types for a function code: "sen", "cos", "tan", "log", "ln".
constexpr const char* FunctionWord(char code) {
    switch (code) {
    case 's':
        return "sen";
    case 'c':
        return "cos";
    case 't':
        return "tan";
    case 'l':
        return "log";
    default:
        return "ln";
    }
}

// Structural equality (same codes, same shape).
bool SameTree(const ExprNode& a, const ExprNode& b);

// Prefix text of a tree, for tests and diagnostics: "+(^(x,2),g(4))"; the empty leaf is "_".
std::string TreeText(const ExprNode& tree);
