/*
 * Turns an expression tree into one line of text by recursion: Write joins the texts of a node's
 * operands and chooses brackets from their codes. Minus signs take a path of their own.
 * BeginsWithMinus foretells from the tree whether a text opens with a minus, and AfterMinus gives
 * that text without it, so x plus -2 reads "x - 2". Both depend on the bracket choices in Write
 * and must change with them. Numbers come from the shared constant table, which must still hold
 * this tree's entries.
 */
#include "display/FormulaLine.h"

#include "expr/ConstantTable.h"

namespace {

// The code must lie in 'A' to 'Z', since it becomes an index with no check here.
std::string ConstantText(char code) {
    return ConstantTable.texts[ConstantTableData::IndexOf(code)];
}

// The sign is read from the entry's text, not from its value.
bool IsNegativeLeaf(const ExprNode& node) {
    if (!node.IsLeaf() || !ConstantTableData::IsEntryCode(node.code))
        return false;
    const std::string text = ConstantText(node.code);
    return !text.empty() && text[0] == '-';
}

// A single symbol or a number that needs no brackets wherever it stands.
bool IsPlainLeaf(const ExprNode& node) {
    return node.IsLeaf() && !IsNegativeLeaf(node);
}

bool IsFunctionLike(const ExprNode& node) {
    return !node.IsLeaf() && (IsFunctionCode(node.code) || node.code == 'e');
}

std::string Bracketed(const std::string& text) {
    return "(" + text + ")";
}

class Writer {
  public:
    std::string Write(const ExprNode& node);

  private:
    std::string Leaf(const ExprNode& node) const;
    bool BeginsWithMinus(const ExprNode& node) const;
    std::string AfterMinus(const ExprNode& node);
    std::string BracketedUnless(bool bare, const ExprNode& node) {
        return bare ? Write(node) : Bracketed(Write(node));
    }
};

std::string Writer::Leaf(const ExprNode& node) const {
    switch (node.code) {
    case 'p':
        return "pi";
    case 'f':
        return "IND!";
    case '\0':
        return {};
    default:
        if (ConstantTableData::IsEntryCode(node.code))
            return ConstantText(node.code);
        return std::string(1, node.code);
    }
}

// Whether the text Write gives the node starts with a minus sign.
bool Writer::BeginsWithMinus(const ExprNode& node) const {
    if (node.IsLeaf())
        return IsNegativeLeaf(node);
    if (!node.left)
        return false;
    if (node.code == 'g')
        return true;
    // A sum on the left of a product or quotient is bracketed, so that text opens with "("
    // whatever its first term.
    if (IsSumOrDifferenceCode(node.code) || node.code == '*' || node.code == '/')
        return !IsSumOrDifferenceCode(node.left->code) && BeginsWithMinus(*node.left);
    return false;
}

// The text of a node that begins with a minus, without that minus.
std::string Writer::AfterMinus(const ExprNode& node) {
    // x + -(a + b) becomes x - (a + b); without the brackets b would change sign.
    if (node.code == 'g' && node.left)
        return BracketedUnless(
            !IsSumOrDifferenceCode(node.left->code) && !BeginsWithMinus(*node.left), *node.left);
    // Here the minus belongs to the leftmost operand and is one byte: "-2·x" gives "2·x".
    return Write(node).substr(1);
}

std::string Writer::Write(const ExprNode& node) {
    if (node.IsLeaf())
        return Leaf(node);
    if (!node.left)
        return {};
    const ExprNode& left = *node.left;
    const ExprNode* right = node.right.get();
    // The operator cases below dereference right, so an operator without one ends here and reads
    // as its left operand.
    if (!right && (IsSumOrDifferenceCode(node.code) || node.code == '*' || node.code == '/' ||
                   node.code == '^'))
        return Write(left);
    switch (node.code) {
    case '+':
        if (BeginsWithMinus(*right))
            return Write(left) + " - " + AfterMinus(*right);
        return Write(left) + " + " + Write(*right);
    case '-':
        // a - (b + c) and a - (-b) must not read as a - b + c and a - -b.
        return Write(left) + " - " +
               BracketedUnless(!IsSumOrDifferenceCode(right->code) && !BeginsWithMinus(*right),
                               *right);
    case '*':
        return BracketedUnless(!IsSumOrDifferenceCode(left.code), left) + "·" +
               BracketedUnless(!IsSumOrDifferenceCode(right->code) && !BeginsWithMinus(*right),
                               *right);
    case '/':
        // The divisor is bracketed unless it is one factor: a/(b·c) is not a/b·c.
        return BracketedUnless(!IsSumOrDifferenceCode(left.code), left) + "/" +
               BracketedUnless(IsPlainLeaf(*right) || IsFunctionLike(*right) || right->code == '^',
                               *right);
    // A function as base is bracketed, "(sen(x))^2", because functions bind everything after them.
    // Nested powers are bracketed on both sides: "x^(x^2)".
    case '^':
        return BracketedUnless(IsPlainLeaf(left), left) + "^" +
               BracketedUnless(IsPlainLeaf(*right) || IsFunctionLike(*right), *right);
    case 'e':
        return "e^" + BracketedUnless(IsPlainLeaf(left), left);
    case 'g':
        // left is set here, so AfterMinus takes its first branch; the other would call Write on
        // this node again without end.
        return "-" + AfterMinus(node);
    default:
        if (!IsFunctionCode(node.code))
            return Write(left);
        return std::string(FunctionWord(node.code)) + Bracketed(Write(left));
    }
}

} // namespace

std::string FormulaLine(const ExprNode& tree) {
    return Writer().Write(tree);
}
