#include "print/FormulaLatex.h"

#include "expr/ConstantTable.h"
#include "expr/Derivative.h"
#include "expr/NumberFormat.h"
#include "print/NumberOnPaper.h"

#include <cmath>

#include <unordered_map>

namespace {

const char* FunctionName(char code) {
    switch (code) {
    case 's':
        return "\\operatorname{sen}";
    case 'c':
        return "\\cos";
    case 't':
        return "\\tan";
    case 'l':
        return "\\log";
    default:
        return "\\ln";
    }
}

std::string ConstantText(char code) {
    return ConstantTable.texts[ConstantTableData::IndexOf(code)];
}

bool IsNegativeConstant(const ExprNode& node) {
    if (!node.IsLeaf() || !ConstantTableData::IsEntryCode(node.code))
        return false;
    const std::string text = ConstantText(node.code);
    return !text.empty() && text[0] == '-';
}

std::string Bracketed(const std::string& text) {
    return "\\left(" + text + "\\right)";
}

class Writer {
  public:
    explicit Writer(int constantDigits) : constantDigits_(constantDigits) {}

    std::string Write(const ExprNode& node);

  private:
    std::string Constant(char code) const;
    bool BeginsWithMinus(const ExprNode& node);
    std::string AfterMinus(const ExprNode& node);
    std::string Leaf(const ExprNode& node);
    std::string BracketedUnless(bool bare, const ExprNode& node) {
        return bare ? Write(node) : Bracketed(Write(node));
    }

    // Asked of many right operands: remembered per node, so a long formula costs its length.
    std::unordered_map<const ExprNode*, bool> beginsWithMinus_;
    int constantDigits_;
};

std::string Writer::Constant(char code) const {
    std::string text = ConstantText(code);
    if (constantDigits_ <= 0)
        return text;
    const double value = ConstantTable.values[ConstantTableData::IndexOf(code)];
    if (!std::isfinite(value))
        return text;
    // Rounded as handouts print numbers; an exponent is set as a power of ten.
    const std::string shorter = NumberOnPaper(value, constantDigits_);
    if (shorter.size() >= text.size())
        return text;
    const std::size_t e = shorter.find('e');
    return e == std::string::npos
               ? shorter
               : shorter.substr(0, e) + " \\cdot 10^{" + shorter.substr(e + 1) + "}";
}

std::string Writer::Leaf(const ExprNode& node) {
    switch (node.code) {
    case 'p':
        return "\\pi";
    case 'f':
        return "\\mathrm{IND!}";
    case '\0':
        return {};
    default:
        if (ConstantTableData::IsEntryCode(node.code))
            return Constant(node.code);
        return std::string(1, node.code);
    }
}

// Whether the formula Write gives the node starts with a minus sign.
bool Writer::BeginsWithMinus(const ExprNode& node) {
    if (node.IsLeaf())
        return IsNegativeConstant(node);
    if (!node.left)
        return false;
    const auto known = beginsWithMinus_.find(&node);
    if (known != beginsWithMinus_.end())
        return known->second;
    bool minus = false;
    if (node.code == 'g')
        minus = true;
    else if (IsSumOrDifferenceCode(node.code) || !node.right)
        minus = node.code != '^' && node.code != 'e' && !IsFunctionCode(node.code) &&
                BeginsWithMinus(*node.left);
    else if (node.code == '*')
        minus = !IsSumOrFunctionCode(node.left->code) && BeginsWithMinus(*node.left);
    beginsWithMinus_.emplace(&node, minus);
    return minus;
}

// The formula of a node that begins with a minus, without that minus.
std::string Writer::AfterMinus(const ExprNode& node) {
    if (node.code == 'g' && node.left)
        return BracketedUnless(
            !IsSumOrDifferenceCode(node.left->code) && !BeginsWithMinus(*node.left), *node.left);
    return Write(node).substr(1);
}

std::string Writer::Write(const ExprNode& node) {
    if (node.IsLeaf())
        return Leaf(node);
    if (!node.left)
        return {};
    const ExprNode& left = *node.left;
    const ExprNode* right = node.right.get();
    switch (node.code) {
    case '+':
        if (!right)
            return Write(left);
        // The window shows a sum whose right side begins with a minus with that minus alone.
        if (BeginsWithMinus(*right))
            return Write(left) + " - " + AfterMinus(*right);
        return Write(left) + " + " + Write(*right);
    case '-':
        if (!right)
            return Write(left);
        // a - (b + c) and a - (-b) must not read as a - b + c and a - -b.
        return Write(left) + " - " +
               BracketedUnless(!IsSumOrDifferenceCode(right->code) && !BeginsWithMinus(*right),
                               *right);
    case '*':
        if (!right)
            return Write(left);
        // As the window: "\pi/180 \cdot \cos x" reads as one factor, bracketed whole before
        // another factor.
        return BracketedUnless(!IsSumOrFunctionCode(left.code) && !IsDegreeProduct(left), left) +
               " \\cdot " +
               BracketedUnless((!IsSumOrFunctionCode(right->code) || IsDegreeProduct(node)) &&
                                   !BeginsWithMinus(*right),
                               *right);
    case '/':
        if (!right)
            return Write(left);
        if (IsDegreeFactor(node))
            return "\\pi/180";
        return "\\frac{" + Write(left) + "}{" + Write(*right) + "}";
    case '^': {
        if (!right)
            return Write(left);
        // Besides the window's bracketed bases, a power or an exponential as a base needs
        // them: LaTeX takes no second superscript.
        const char base = left.code;
        const bool bareBase = left.IsLeaf()
                                  ? !IsNegativeConstant(left)
                                  : !(base == '*' || base == '/' || base == 'g' ||
                                      IsSumOrFunctionCode(base) || base == '^' || base == 'e');
        const char exponent = right->code;
        const bool bareExponent =
            !(exponent == '*' || exponent == '/' || IsSumOrDifferenceCode(exponent));
        return BracketedUnless(bareBase, left) + "^{" + BracketedUnless(bareExponent, *right) + "}";
    }
    case 'e':
        return "e^{" + Write(left) + "}";
    case 'g':
        return "-" + AfterMinus(node);
    default: {
        if (!IsFunctionCode(node.code))
            return Write(left);
        // Only a single symbol or number goes bare: "\cos 3 \cdot x" reads as (cos 3)·x on
        // paper, so any other argument, a negative number too, is bracketed.
        const bool bracketed = !left.IsLeaf() || IsNegativeConstant(left);
        const std::string name = FunctionName(node.code);
        return bracketed ? name + Bracketed(Write(left)) : name + " " + Write(left);
    }
    }
}

} // namespace

std::string FormulaLatex(const ExprNode& tree, int constantDigits) {
    return Writer(constantDigits).Write(tree);
}
