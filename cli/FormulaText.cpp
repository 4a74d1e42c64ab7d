#include "cli/FormulaText.h"

#include "expr/ConstantTable.h"

namespace {

bool IsNegativeConstant(const ExprNode& node) {
    return node.IsLeaf() && ConstantTableData::IsEntryCode(node.code) &&
           ConstantTable.values[ConstantTableData::IndexOf(node.code)] < 0.0;
}

// A leaf that reads as one operand wherever it stands.
bool IsPlainAtom(const ExprNode& node) {
    return node.IsLeaf() && !IsNegativeConstant(node);
}

// "-a": a negated plain atom also stands alone before "*" and "/".
bool IsSignedAtom(const ExprNode& node) {
    return IsPlainAtom(node) || (node.code == 'g' && node.left && IsPlainAtom(*node.left));
}

std::string Text(const ExprNode& node);

std::string Wrapped(const ExprNode& node) {
    return "(" + Text(node) + ")";
}

std::string WrappedUnless(bool bare, const ExprNode& node) {
    return bare ? Text(node) : Wrapped(node);
}

// Whatever follows a function name or "^" extends its argument up to the next "+" or "-", so
// such a left operand is enclosed before "*", "/" and "^".
std::string LeftOfProduct(const ExprNode& node) {
    return WrappedUnless(IsSignedAtom(node), node);
}

bool IsSum(const ExprNode& node) {
    return node.code == '+' || node.code == '-';
}

// After a binary minus: its operand runs to the next sign, and the minus may not be followed by
// another sign.
std::string Subtracted(const ExprNode& node) {
    const std::string text = Text(node);
    if (IsSum(node) || (!text.empty() && text[0] == '-'))
        return "(" + text + ")";
    return text;
}

bool IsFunction(char code) {
    return code == 's' || code == 'c' || code == 't' || code == 'l' || code == 'n';
}

std::string LeafText(char code) {
    switch (code) {
    case 'p':
        return "pi";
    case 'f':
        return "IND!";
    case '\0':
        return "";
    default:
        break;
    }
    if (ConstantTableData::IsEntryCode(code))
        return ConstantTable.texts[ConstantTableData::IndexOf(code)];
    return std::string(1, code);
}

std::string FunctionName(char code) {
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

std::string Text(const ExprNode& node) {
    if (node.IsLeaf())
        return LeafText(node.code);
    const ExprNode* left = node.left.get();
    const ExprNode* right = node.right.get();
    if (!left || (!right && node.code != 'e' && node.code != 'g' && !IsFunction(node.code)))
        return "";
    switch (node.code) {
    case '+': {
        // A right side that begins with a minus reads as a subtraction: a-b, not a+-b.
        const std::string rightText = Text(*right);
        const std::string leftText = WrappedUnless(left->code != '+', *left);
        if (!rightText.empty() && rightText[0] == '-')
            return leftText + rightText;
        return leftText + "+" + rightText;
    }
    case '-':
        return WrappedUnless(left->code != '+', *left) + "-" + Subtracted(*right);
    case '*':
        return LeftOfProduct(*left) + "*" +
               WrappedUnless(!IsSum(*right) && right->code != '/' && !IsNegativeConstant(*right),
                             *right);
    case '/':
        return LeftOfProduct(*left) + "/" +
               WrappedUnless(!IsSum(*right) && !IsNegativeConstant(*right), *right);
    case '^':
        return WrappedUnless(IsPlainAtom(*left), *left) + "^" +
               WrappedUnless(IsPlainAtom(*right), *right);
    case 'e':
        return "e^" + WrappedUnless(IsPlainAtom(*left), *left);
    case 'g': {
        // -a*b and -a/b have the value of -(a*b) and -(a/b); -a^b would be (-a)^b.
        const bool bare =
            IsPlainAtom(*left) || left->code == '*' || left->code == '/' || IsFunction(left->code);
        return "-" + WrappedUnless(bare, *left);
    }
    default:
        return FunctionName(node.code) + Wrapped(*left);
    }
}

} // namespace

std::string FormulaText(const ExprNode& tree) {
    return Text(tree);
}
