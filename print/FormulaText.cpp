#include "print/FormulaText.h"

#include "expr/ConstantTable.h"

#include <unordered_map>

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

bool IsSum(const ExprNode& node) {
    return IsSumOrDifferenceCode(node.code);
}

// Writes whole texts into one string, so that a long formula costs its length and not its
// length times its depth. Where a text must be looked at before it is written (does it begin
// with a minus?), BeginsWithMinus answers from the tree, remembered per node.
class Writer {
  public:
    explicit Writer(std::string& out) : out_(out) {}

    void Write(const ExprNode& node);

  private:
    bool BeginsWithMinus(const ExprNode& node);
    bool BeginsWithMinusUncached(const ExprNode& node);

    void Wrapped(const ExprNode& node) {
        out_ += '(';
        Write(node);
        out_ += ')';
    }
    void WrappedUnless(bool bare, const ExprNode& node) {
        if (bare)
            Write(node);
        else
            Wrapped(node);
    }
    // Whatever follows a function name or "^" extends its argument up to the next "+" or "-",
    // so such a left operand is enclosed before "*", "/" and "^".
    void LeftOfProduct(const ExprNode& node) { WrappedUnless(IsSignedAtom(node), node); }
    // After a binary minus: its operand runs to the next sign, and the minus may not be
    // followed by another sign.
    void Subtracted(const ExprNode& node) {
        WrappedUnless(!IsSum(node) && !BeginsWithMinus(node), node);
    }

    std::string& out_;
    std::unordered_map<const ExprNode*, bool> beginsWithMinus_;
};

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

// A node whose operands are missing prints as nothing.
bool IsComplete(const ExprNode& node) {
    return node.left &&
           (node.right || node.code == 'e' || node.code == 'g' || IsFunctionCode(node.code));
}

// Only a leaf or an incomplete node prints as nothing.
bool PrintsNothing(const ExprNode& node) {
    return node.IsLeaf() ? LeafText(node.code).empty() : !IsComplete(node);
}

bool Writer::BeginsWithMinus(const ExprNode& node) {
    if (node.IsLeaf())
        return BeginsWithMinusUncached(node);
    const auto known = beginsWithMinus_.find(&node);
    if (known != beginsWithMinus_.end())
        return known->second;
    const bool minus = BeginsWithMinusUncached(node);
    beginsWithMinus_.emplace(&node, minus);
    return minus;
}

// The first character Write gives the node, case by case.
bool Writer::BeginsWithMinusUncached(const ExprNode& node) {
    if (node.IsLeaf()) {
        const std::string text = LeafText(node.code);
        return !text.empty() && text[0] == '-';
    }
    if (!IsComplete(node))
        return false;
    const ExprNode& left = *node.left;
    switch (node.code) {
    case '+':
        if (left.code == '+')
            return false;
        return PrintsNothing(left) ? BeginsWithMinus(*node.right) : BeginsWithMinus(left);
    case '-':
        if (left.code == '+')
            return false;
        return PrintsNothing(left) || BeginsWithMinus(left);
    case '*':
    case '/':
        return IsSignedAtom(left) && left.code == 'g';
    case 'g':
        return true;
    default: // '^', 'e', functions: an atom, a bracket or a name comes first
        return false;
    }
}

void Writer::Write(const ExprNode& node) {
    if (node.IsLeaf()) {
        out_ += LeafText(node.code);
        return;
    }
    if (!IsComplete(node))
        return;
    const ExprNode& left = *node.left;
    const ExprNode* right = node.right.get();
    switch (node.code) {
    case '+':
        // A right side that begins with a minus reads as a subtraction: a-b, not a+-b.
        WrappedUnless(left.code != '+', left);
        if (!BeginsWithMinus(*right))
            out_ += '+';
        Write(*right);
        return;
    case '-':
        WrappedUnless(left.code != '+', left);
        out_ += '-';
        Subtracted(*right);
        return;
    case '*':
        LeftOfProduct(left);
        out_ += '*';
        WrappedUnless(!IsSum(*right) && right->code != '/' && !IsNegativeConstant(*right), *right);
        return;
    case '/':
        LeftOfProduct(left);
        out_ += '/';
        WrappedUnless(!IsSum(*right) && !IsNegativeConstant(*right), *right);
        return;
    case '^':
        WrappedUnless(IsPlainAtom(left), left);
        out_ += '^';
        WrappedUnless(IsPlainAtom(*right), *right);
        return;
    case 'e':
        out_ += "e^";
        WrappedUnless(IsPlainAtom(left), left);
        return;
    case 'g': {
        // -a*b and -a/b have the value of -(a*b) and -(a/b); -a^b would be (-a)^b.
        const bool bare =
            IsPlainAtom(left) || left.code == '*' || left.code == '/' || IsFunctionCode(left.code);
        out_ += '-';
        WrappedUnless(bare, left);
        return;
    }
    default:
        out_ += FunctionWord(node.code);
        Wrapped(left);
        return;
    }
}

} // namespace

std::string FormulaText(const ExprNode& tree) {
    std::string text;
    Writer(text).Write(tree);
    return text;
}
