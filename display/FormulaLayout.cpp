/*
 * Lays out an expression tree as a two-dimensional formula and draws it through a TextTarget.
 * LayoutNode sizes a node's own text and its children, adding room for brackets; MeasureFormula
 * turns that into one box, and DrawFormula computes the same layout again to place each part
 * before it descends into the children. In drawing, x is a box's left edge and y its bottom, with
 * rows growing downwards, so a text of height h starts at y - h. Room added while measuring must
 * match the offsets used while drawing, or neighbours overlap.
 */
#include "display/FormulaLayout.h"

#include "display/FormulaBrackets.h"
#include "expr/ConstantTable.h"
#include "expr/Derivative.h"

#include <algorithm>
#include <string>

namespace {

bool IsNegation(const ExprNode* node) {
    return node && node->code == 'g';
}

bool IsInfix(const ExprNode& node) {
    return (node.code == '+' || node.code == '-' || node.code == '*') && node.left && node.right;
}

// An infix operator and its right operand start one column after the left operand's box, which
// keeps the left operand clear of the sign inside the node's own box.
constexpr int kInfixGap = 1;

// The space after a function's name is part of the text, so it is measured with it and keeps the
// argument clear of the name.
std::string OwnText(const ExprNode& node) {
    switch (node.code) {
    case '*':
        return "\u00B7";
    case 'c':
        return "cos ";
    case 'f':
        return "IND!";
    case 'l':
        return "log ";
    case 'n':
        return "ln ";
    case 's':
        return "sen ";
    case 't':
        return "tan ";
    case 'p':
        return "\u03C0";
    case '\0':
        return {};
    default:
        // Codes of the constant table are looked up before the fallback, which shows any other
        // code as its own character.
        if (ConstantTableData::IsEntryCode(node.code))
            return ConstantTable.texts[ConstantTableData::IndexOf(node.code)];
        return std::string(1, node.code);
    }
}

// A node's own extent and its children's extents, with the corrections that make room for
// brackets and suppressed signs. Shared by measuring and drawing so both agree.
struct NodeLayout {
    int h = 1;
    // For an infix node this is the room kept between the operands, which may differ from the
    // width of the sign.
    TextExtent own;   // (W, H)
    TextExtent left;  // L
    // For a power, the height also includes how far the exponent is raised above the base's
    // bottom.
    TextExtent right; // R
    bool leftBracketed = false;
    bool rightBracketed = false;
    bool signSuppressed = false; // a sum followed by a negation shows the negation's sign only
    int exponentHeight = 0;      // a power's exponent at h - 2 before any correction
};

// The extra h columns are shared by both sides. At h = 16, a 40 x 16 operand with extraHeight 4
// takes 56 x 20, and is drawn 8 columns in and 2 rows up.
TextExtent Bracketed(TextExtent e, int h, int extraHeight) {
    return {e.width + h, e.height + extraHeight};
}

NodeLayout LayoutNode(TextTarget& target, int h, const ExprNode& node) {
    NodeLayout n;
    n.h = h;
    const char code = node.code;
    // Without an operand, 'e' is a plain leaf drawn at full size.
    const bool isExponential = code == 'e' && node.left;

    // A power's own text is never shown and its sizes are zero.
    if (code != '^') {
        const std::string text = OwnText(node);
        if (!text.empty())
            n.own = target.MeasureText(text, h);
    }

    if (node.left) {
        n.left = MeasureFormula(target, isExponential ? h - 2 : h, *node.left);
        // DrawFormula raises the exponent by h / 2, so the height must include it: at h = 16 an
        // exponent 14 high counts as 14 + 8 = 22.
        if (isExponential)
            n.left.height += h / 2;
    }

    if (code == 'g' || code == '+')
        n.own.width += 2;
    if (code == '*' || code == '+' || code == '/')
        n.own.height = 0;
    if (code == '*')
        n.own.width /= 2;
    // Added after the halving above, so the gap stays a whole column: a dot 8 wide takes 8 / 2 + 1
    // = 5.
    if (IsInfix(node))
        n.own.width += kInfixGap;

    if (node.right)
        n.right = MeasureFormula(target, code == '^' ? h - 2 : h, *node.right);

    // '\0' stands for an absent child, so the codes can be compared without testing pointers
    // again.
    const char leftCode = node.left ? node.left->code : '\0';
    const char rightCode = node.right ? node.right->code : '\0';
    switch (code) {
    case '+': {
        const ExprNode* r = node.right.get();
        // a + (-b) is shown as a - b, and a + (-b + c) as a - b + c: the negation draws its own
        // sign, so the plus keeps just the gap.
        if (IsNegation(r) || (r && (r->code == '+' || r->code == '-') && IsNegation(r->left.get())))
            n.signSuppressed = true;
        if (n.signSuppressed)
            n.own.width = kInfixGap;
        // A fraction of two plain texts is 2h + 3 high and stays bare. One with a fraction inside
        // is taller: at h = 16, 35 + 16 + 3 = 54 exceeds 37 and gets brackets.
        if (leftCode == '/' && n.left.height > 2 * h + 5) {
            n.left = Bracketed(n.left, h, 4);
            n.leftBracketed = true;
        }
        if (rightCode == '/' && n.right.height > 2 * h + 5) {
            n.right = Bracketed(n.right, h, 4);
            n.rightBracketed = true;
        }
        break;
    }
    case '^':
        // Saved before the corrections below because DrawBracketPair needs the bare height of an
        // exponent.
        n.exponentHeight = n.right.height;
        if (leftCode == '*' || leftCode == '/' || leftCode == 'g' ||
            IsSumOrFunctionCode(leftCode)) {
            n.left = Bracketed(n.left, h, 2);
            n.leftBracketed = true;
        }
        if (rightCode == '*' || rightCode == '/' || IsSumOrDifferenceCode(rightCode)) {
            n.right = Bracketed(n.right, h, 2);
            n.rightBracketed = true;
        }
        // The exponent's bottom lies left.height - h / 2 above the base's bottom. At h = 16, a
        // base 16 high with an exponent 14 high gives 14 + 16 - 8 = 22. This must follow the
        // base's bracketing, which changes left.height.
        n.right.height += n.left.height - h / 2;
        break;
    case '*':
        // "π/180·sen x" reads as one factor; before another factor it is bracketed whole.
        if (IsSumOrFunctionCode(leftCode) || (node.left && IsDegreeProduct(*node.left))) {
            n.left = Bracketed(n.left, h, 4);
            n.leftBracketed = true;
        }
        if (IsSumOrFunctionCode(rightCode) && !IsDegreeProduct(node)) {
            n.right = Bracketed(n.right, h, 4);
            n.rightBracketed = true;
        }
        break;
    case '-':
        // a - (b + c) must not read as a - b + c.
        if (IsSumOrDifferenceCode(rightCode)) {
            n.right = Bracketed(n.right, h, 4);
            n.rightBracketed = true;
        }
        break;
    case 'g':
        // Without brackets, -(a + b) would read as -a + b.
        if (IsSumOrDifferenceCode(leftCode)) {
            n.left = Bracketed(n.left, h, 4);
            n.leftBracketed = true;
        }
        break;
    default:
        // A plain fraction, at 2h + 3, already passes the height test and is bracketed.
        if (IsFunctionCode(code) && node.left &&
            (n.left.height > 2 * h || IsSumOrFunctionCode(leftCode))) {
            n.left = Bracketed(n.left, h, 4);
            n.leftBracketed = true;
        }
        break;
    }
    return n;
}

bool IsFractionOrProduct(const ExprNode* node) {
    return node && (node->code == '/' || node->code == '*');
}

// Operands of a sum, difference or product are centred on each other when one is tall and
// built around a bar or a product (so its middle, not its bottom, lines up with the other).
bool CentresOperands(const ExprNode& node, const NodeLayout& n) {
    // At least one operand must be taller than two text heights; otherwise both stand on the same
    // bottom line. At h = 16 a plain fraction is 35 high and passes 32.
    if (n.left.height <= 2 * n.h && n.right.height <= 2 * n.h)
        return false;
    for (const ExprNode* child : {node.left.get(), node.right.get()}) {
        if (IsFractionOrProduct(child))
            return true;
        // A negated fraction or product is treated like the bare one, looking through one minus.
        if (IsNegation(child) && IsFractionOrProduct(child->left.get()))
            return true;
    }
    return false;
}

void DrawFunction(TextTarget& target, int x, int y, const ExprNode& node, const NodeLayout& n) {
    const int h = n.h;
    // The name and the argument are centred on the taller of the two. With h = 16 and a bracketed
    // fraction 39 high, the name's bottom is raised by (39 - 16) / 2 = 11 rows.
    const int f = std::max(n.own.height, n.left.height);
    target.DrawText(x, y - (f - n.own.height) / 2 - h, OwnText(node), h, kFormulaYellow);
    if (node.code == 'f' || !node.left)
        return;
    const int x0 = x + n.own.width;
    const int y0 = y - (f - n.left.height) / 2;
    if (n.leftBracketed) {
        // Lifting the operand by 2 centres it in the 4 rows of bracket room; the brackets
        // themselves are placed from the unlifted y0.
        DrawFormula(target, h, x0 + h / 2, y0 - 2, *node.left);
        DrawBracketPair(target, BracketKind::Argument, x0, y0, n.left.width, n.left.height);
    } else {
        DrawFormula(target, h, x0, y0, *node.left);
    }
}

// Builds upwards from y: the denominator, one row for the bar, two empty rows, then the numerator.
// With both 16 high, the bar is at y - 17 and the numerator fills y - 35 to y - 20, the 35 rows
// MeasureFormula reports.
void DrawFraction(TextTarget& target, int x, int y, const ExprNode& node, const NodeLayout& n) {
    const int m = std::max(n.left.width, n.right.width);
    DrawFormula(target, n.h, x + (m - n.left.width) / 2, y - n.right.height - 3, *node.left);
    // The bar is m + 1 pixels long, which leaves one free column of the m + 2 that MeasureFormula
    // counts.
    for (int i = 0; i <= m; ++i)
        target.SetPixel(x + i, y - n.right.height - 1, kFormulaYellow);
    DrawFormula(target, n.h, x + (m - n.right.width) / 2, y, *node.right);
}

void DrawPower(TextTarget& target, int x, int y, const ExprNode& node, const NodeLayout& n) {
    const int h = n.h;
    if (n.leftBracketed) {
        DrawFormula(target, h, x + h / 2 + 1, y - 2, *node.left);
        DrawBracketPair(target, BracketKind::Base, x, y, n.left.width, n.left.height);
    } else {
        DrawFormula(target, h, x, y, *node.left);
    }
    const int x0 = x + n.left.width;
    // Over a plain base 16 high at h = 16 this is y - 8, so the exponent starts halfway up; a
    // taller base lifts it further.
    const int ey = y + h / 2 - n.left.height;
    if (n.rightBracketed) {
        DrawFormula(target, h - 2, x0 + (h - 2) / 2 + 1, ey, *node.right);
        // Takes exponentHeight because right.height now includes the rise over the base and would
        // stretch the brackets.
        DrawBracketPair(target, BracketKind::Exponent, x0, ey, n.right.width, n.exponentHeight);
    } else {
        DrawFormula(target, h - 2, x0, ey, *node.right);
    }
}

void DrawInfix(TextTarget& target, int x, int y, const ExprNode& node, const NodeLayout& n) {
    const int h = n.h;
    const char code = node.code;
    int yl = y;
    int yr = y;
    int operatorTop = y - h;
    if (CentresOperands(node, n)) {
        // The smaller operand is raised to the middle of the taller one and the sign follows. For
        // 1 + a/b at h = 16, m is 35: the 1 has its bottom at y - 9 and the sign its top at y -
        // 26, so both sit about level with the bar at y - 17.
        const int m = std::max(n.left.height, n.right.height);
        yl = y - (m - n.left.height) / 2;
        yr = y - (m - n.right.height) / 2;
        operatorTop = y - h / 2 - m / 2 - 1;
    }

    if (!n.signSuppressed) {
        const char* sign = code == '*' ? "\u00B7" : code == '+' ? "+" : "-";
        // The dot has half its text's width as room, so it is drawn a quarter of h further left.
        const int shift = code == '*' ? h / 4 : 0;
        target.DrawText(x + n.left.width + kInfixGap - shift, operatorTop, sign, h, kFormulaYellow);
    }

    // LayoutNode brackets the operands of a plus just when they are tall fractions, so the sign
    // alone decides the kind.
    const BracketKind kind = code == '+' ? BracketKind::TallFraction : BracketKind::Factor;
    if (n.leftBracketed) {
        DrawFormula(target, h, x + h / 2, yl - 2, *node.left);
        DrawBracketPair(target, kind, x, yl, n.left.width, n.left.height);
    } else {
        DrawFormula(target, h, x, yl, *node.left);
    }
    // With the sign suppressed, own.width is the gap alone, so the negation starts one column
    // after the left operand.
    const int x0 = x + n.left.width + n.own.width;
    if (n.rightBracketed) {
        DrawFormula(target, h, x0 + h / 2, yr - 2, *node.right);
        DrawBracketPair(target, kind, x0, yr, n.right.width, n.right.height);
    } else {
        DrawFormula(target, h, x0, yr, *node.right);
    }
}

// The degree factor inline, "π/180": a stacked fraction would make every trigonometric
// derivative twice as tall and so drawn at half the height.
constexpr const char* kDegreePi = "\u03C0";
constexpr const char* kDegreeSlash = "/";
constexpr const char* kDegree180 = "180";

// Adds up the same three parts, one by one, that DrawDegreeFactor draws in two colours; a change
// to the parts must be made in both.
TextExtent MeasureDegreeFactor(TextTarget& target, int h) {
    int width = 0;
    int height = 0;
    for (const char* part : {kDegreePi, kDegreeSlash, kDegree180}) {
        const TextExtent e = target.MeasureText(part, h);
        width += e.width;
        height = std::max(height, e.height);
    }
    return {width, height};
}

void DrawDegreeFactor(TextTarget& target, int h, int x, int y) {
    const std::pair<const char*, FormulaColour> parts[] = {
        {kDegreePi, kFormulaWhite}, {kDegreeSlash, kFormulaYellow}, {kDegree180, kFormulaWhite}};
    for (const auto& [text, colour] : parts) {
        target.DrawText(x, y - h, text, h, colour);
        x += target.MeasureText(text, h).width;
    }
}

} // namespace

TextExtent MeasureFormula(TextTarget& target, int h, const ExprNode& node) {
    // Exponents ask for h - 2, which falls to 0 or below once h is 2 or less. DrawFormula applies
    // the same limit, so both work with one height.
    h = std::max(h, 1);
    // Must come before the layout by code, which would stack the factor as a fraction.
    if (IsDegreeFactor(node))
        return MeasureDegreeFactor(target, h);
    const NodeLayout n = LayoutNode(target, h, node);
    if (node.code == '/')
        return {std::max(n.left.width, n.right.width) + 2, n.left.height + n.right.height + 3};
    if (!node.left)
        return n.own;
    if (node.right)
        return {n.own.width + n.left.width + n.right.width,
                std::max(n.left.height, n.right.height)};
    // The own text counts too: an exponential's operand at a tiny height is lower than its "e".
    return {n.own.width + n.left.width, std::max(n.own.height, n.left.height)};
}

void DrawFormula(TextTarget& target, int h, int x, int y, const ExprNode& node) {
    h = std::max(h, 1);
    if (IsDegreeFactor(node)) {
        DrawDegreeFactor(target, h, x, y);
        return;
    }
    // Each level measures its whole subtree again, so deep formulas repeat many measurements; on a
    // device context FormulaFonts answers the repeated ones from its stored widths.
    const NodeLayout n = LayoutNode(target, h, node);
    const char code = node.code;
    const bool binary = node.left && node.right;

    if (IsFunctionCode(code) || code == 'f') {
        DrawFunction(target, x, y, node, n);
    } else if (code == 'e' && node.left) {
        target.DrawText(x, y - h, "e", h, kFormulaWhite);
        // The rise of h / 2 is the one LayoutNode added to the operand's height.
        DrawFormula(target, h - 2, x + n.own.width, y - h / 2, *node.left);
    } else if (code == 'g' && node.left) {
        // Centred on the operand, and never lower than the operand's own bottom.
        target.DrawText(x, y - (h + n.left.height) / 2, "-", h, kFormulaYellow);
        const int x0 = x + n.own.width;
        if (n.leftBracketed) {
            DrawFormula(target, h, x0 + h / 2, y - 2, *node.left);
            DrawBracketPair(target, BracketKind::Factor, x0, y, n.left.width, n.left.height);
        } else {
            DrawFormula(target, h, x0, y, *node.left);
        }
    } else if (code == '/' && binary) {
        DrawFraction(target, x, y, node, n);
    } else if (code == '^' && binary) {
        DrawPower(target, x, y, node, n);
    } else if ((code == '+' || code == '-' || code == '*') && binary) {
        DrawInfix(target, x, y, node, n);
    } else if (code != '\0') {
        // Leaves end here, and so does an operator that lacks an operand: it is shown as its own
        // text.
        target.DrawText(x, y - h, OwnText(node), h, kFormulaWhite);
    }
}
