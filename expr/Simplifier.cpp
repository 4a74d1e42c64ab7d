#include "expr/Simplifier.h"

#include "expr/ConstantTable.h"
#include "expr/NumberFormat.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// ---- Shapes -------------------------------------------------------------------------------

bool IsLeafCode(const ExprNode* n, char code) {
    return n && n->code == code && n->IsLeaf();
}

bool IsUnary(const ExprNode* n, char code) {
    return n && n->code == code && n->left && !n->right;
}

bool IsBinary(const ExprNode* n, char code) {
    return n && n->code == code && n->left && n->right;
}

bool IsDigit(char code) {
    return code >= '0' && code <= '9';
}

bool IsNumberLeaf(const ExprNode* n) {
    return n && n->IsLeaf() && (IsDigit(n->code) || ConstantTableData::IsEntryCode(n->code));
}

double NumberValue(const ExprNode& n) {
    if (IsDigit(n.code))
        return n.code - '0';
    return ConstantTable.values[ConstantTableData::IndexOf(n.code)];
}

// A number leaf, or a negation over one.
std::optional<double> SignedNumber(const ExprNode* n) {
    if (IsNumberLeaf(n))
        return NumberValue(*n);
    if (IsUnary(n, 'g') && IsNumberLeaf(n->left.get()))
        return -NumberValue(*n->left);
    return std::nullopt;
}

// The exponent of x raised to a number leaf.
std::optional<double> PowerOfX(const ExprNode* n) {
    if (IsBinary(n, '^') && IsLeafCode(n->left.get(), 'x') && IsNumberLeaf(n->right.get()))
        return NumberValue(*n->right);
    return std::nullopt;
}

bool IsWhole(double v) {
    return std::isfinite(v) && v == std::trunc(v);
}

// ---- In-place rewriting -------------------------------------------------------------------

// The node takes the code and children of a tree built from its own (already moved) parts.
void Become(ExprNode& n, ExprTree replacement) {
    ExprTree left = std::move(replacement->left);
    ExprTree right = std::move(replacement->right);
    n.code = replacement->code;
    n.left = std::move(left);
    n.right = std::move(right);
}

void BecomeLeaf(ExprNode& n, char code) {
    n.code = code;
    n.left.reset();
    n.right.reset();
}

// The node becomes one of its operands; the other is dropped.
void BecomeLeft(ExprNode& n) {
    Become(n, std::move(n.left));
}
void BecomeRight(ExprNode& n) {
    Become(n, std::move(n.right));
}

ExprTree Node(char code, ExprTree left, ExprTree right = nullptr) {
    return MakeNode(code, std::move(left), std::move(right));
}

// x raised to k; not made when k needs a table entry and the table is full.
bool BecomePowerOfX(ExprNode& n, double k) {
    ExprTree exponent = MakeNumberNode(k);
    if (!exponent)
        return false;
    Become(n, Node('^', MakeLeaf('x'), std::move(exponent)));
    return true;
}

// ---- Rules, one list per code, first match wins -------------------------------------------

bool ProductRule(ExprNode& n) {
    ExprNode* L = n.left.get();
    ExprNode* R = n.right.get();
    if (IsLeafCode(L, 'x') && IsLeafCode(R, 'x') && BecomePowerOfX(n, 2))
        return true;
    if (auto k = PowerOfX(L); k && IsLeafCode(R, 'x') && BecomePowerOfX(n, *k + 1))
        return true;
    if (auto k = PowerOfX(R); k && IsLeafCode(L, 'x') && BecomePowerOfX(n, *k + 1))
        return true;
    if (auto k1 = PowerOfX(L), k2 = PowerOfX(R); k1 && k2 && BecomePowerOfX(n, *k1 + *k2))
        return true;
    if (IsLeafCode(L, 'f') || IsLeafCode(R, 'f')) {
        BecomeLeaf(n, 'f');
        return true;
    }
    if (IsBinary(L, '/') && IsBinary(R, '/')) {
        // (a/b)(c/d) = (ac)/(bd)
        ExprTree top = Node('*', std::move(L->left), std::move(R->left));
        ExprTree bottom = Node('*', std::move(L->right), std::move(R->right));
        Become(n, Node('/', std::move(top), std::move(bottom)));
        return true;
    }
    if (IsLeafCode(L, '1')) {
        BecomeRight(n);
        return true;
    }
    if (IsLeafCode(R, '1')) {
        BecomeLeft(n);
        return true;
    }
    if (IsLeafCode(L, '0') || IsLeafCode(R, '0')) {
        BecomeLeaf(n, '0');
        return true;
    }
    const bool negL = IsUnary(L, 'g');
    const bool negR = IsUnary(R, 'g');
    if (negL && negR) {
        Become(n, Node('*', std::move(L->left), std::move(R->left)));
        return true;
    }
    if (negR) {
        ExprTree b = std::move(R->left);
        if (IsLeafCode(b.get(), '1'))
            Become(n, Node('g', std::move(n.left)));
        else
            Become(n, Node('g', Node('*', std::move(n.left), std::move(b))));
        return true;
    }
    if (negL) {
        ExprTree a = std::move(L->left);
        if (IsLeafCode(a.get(), '1'))
            Become(n, Node('g', std::move(n.right)));
        else
            Become(n, Node('g', Node('*', std::move(a), std::move(n.right))));
        return true;
    }
    return false;
}

bool QuotientRule(ExprNode& n) {
    ExprNode* L = n.left.get();
    ExprNode* R = n.right.get();
    if (IsLeafCode(L, 'x') && IsLeafCode(R, 'x')) {
        BecomeLeaf(n, '1');
        return true;
    }
    if (auto k = PowerOfX(L); k && IsLeafCode(R, 'x') && BecomePowerOfX(n, *k - 1))
        return true;
    if (auto k = PowerOfX(R); k && IsLeafCode(L, 'x') && BecomePowerOfX(n, 1 - *k))
        return true;
    if (auto k1 = PowerOfX(L), k2 = PowerOfX(R); k1 && k2 && BecomePowerOfX(n, *k1 - *k2))
        return true;
    if (IsLeafCode(L, 'f') || IsLeafCode(R, 'f')) {
        BecomeLeaf(n, 'f');
        return true;
    }
    if (IsBinary(L, '/')) {
        // (a/b)/R = a/(bR)
        ExprTree bottom = Node('*', std::move(L->right), std::move(n.right));
        Become(n, Node('/', std::move(L->left), std::move(bottom)));
        return true;
    }
    if (IsBinary(R, '/')) {
        // L/(c/d) = (Ld)/c
        ExprTree top = Node('*', std::move(n.left), std::move(R->right));
        Become(n, Node('/', std::move(top), std::move(R->left)));
        return true;
    }
    if (IsBinary(L, '*')) {
        // (ab)/R = a(b/R)
        ExprTree quotient = Node('/', std::move(L->right), std::move(n.right));
        Become(n, Node('*', std::move(L->left), std::move(quotient)));
        return true;
    }
    if (IsLeafCode(R, '1')) {
        BecomeLeft(n);
        return true;
    }
    if (IsLeafCode(L, '0')) {
        BecomeLeaf(n, '0');
        return true;
    }
    if (IsLeafCode(R, '0')) {
        BecomeLeaf(n, 'f');
        return true;
    }
    const bool negL = IsUnary(L, 'g');
    const bool negR = IsUnary(R, 'g');
    if (negL && negR) {
        Become(n, Node('/', std::move(L->left), std::move(R->left)));
        return true;
    }
    if (negL) {
        Become(n, Node('g', Node('/', std::move(L->left), std::move(n.right))));
        return true;
    }
    if (negR) {
        Become(n, Node('g', Node('/', std::move(n.left), std::move(R->left))));
        return true;
    }
    return false;
}

bool SumRule(ExprNode& n) {
    ExprNode* L = n.left.get();
    ExprNode* R = n.right.get();
    if (L->IsLeaf() && R->IsLeaf() && L->code == R->code && (IsNumberLeaf(L) || L->code == 'x')) {
        n.code = '*';
        n.left = MakeLeaf('2');
        return true;
    }
    if (IsLeafCode(L, 'f') || IsLeafCode(R, 'f')) {
        BecomeLeaf(n, 'f');
        return true;
    }
    if (IsLeafCode(L, '0')) {
        BecomeRight(n);
        return true;
    }
    if (IsLeafCode(R, '0')) {
        BecomeLeft(n);
        return true;
    }
    return false;
}

bool DifferenceRule(ExprNode& n) {
    n.code = '+';
    n.right = Node('g', std::move(n.right));
    return true;
}

// (a^b)^c = a^(bc) holds for a whole c, and for any c over a base that is never negative;
// (x^2)^0.5 is |x|, not x.
bool PowersMerge(const ExprNode& base, const ExprNode& outerExponent) {
    if (auto c = SignedNumber(&outerExponent); c && IsWhole(*c))
        return true;
    return (IsNumberLeaf(&base) && NumberValue(base) >= 0) || IsLeafCode(&base, 'p') ||
           IsLeafCode(&base, 'e');
}

bool PowerRule(ExprNode& n) {
    ExprNode* L = n.left.get();
    ExprNode* R = n.right.get();
    if (IsLeafCode(L, 'f') || IsLeafCode(R, 'f')) {
        BecomeLeaf(n, 'f');
        return true;
    }
    if (IsBinary(L, '^') && PowersMerge(*L->left, *R)) {
        ExprTree exponent = Node('*', std::move(L->right), std::move(n.right));
        Become(n, Node('^', std::move(L->left), std::move(exponent)));
        return true;
    }
    if (IsUnary(R, 'g')) {
        ExprTree power = Node('^', std::move(n.left), std::move(R->left));
        Become(n, Node('/', MakeLeaf('1'), std::move(power)));
        return true;
    }
    if (IsLeafCode(R, '0')) {
        BecomeLeaf(n, '1');
        return true;
    }
    if (IsLeafCode(R, '1')) {
        BecomeLeft(n);
        return true;
    }
    return false;
}

bool NegationRule(ExprNode& n) {
    ExprNode* a = n.left.get();
    if (IsLeafCode(a, 'f') || IsLeafCode(a, '0')) {
        BecomeLeaf(n, a->code);
        return true;
    }
    if (IsUnary(a, 'g')) {
        Become(n, std::move(a->left));
        return true;
    }
    return false;
}

bool ApplyRule(ExprNode& n) {
    if (n.code == 'g')
        return n.left && NegationRule(n);
    if (!n.left || !n.right)
        return false;
    switch (n.code) {
    case '*':
        return ProductRule(n);
    case '/':
        return QuotientRule(n);
    case '+':
        return SumRule(n);
    case '-':
        return DifferenceRule(n);
    case '^':
        return PowerRule(n);
    default:
        return false;
    }
}

// ---- Numeric folding ----------------------------------------------------------------------

// Sums, differences and powers of two signed numbers.
bool FoldSignedNumbers(ExprNode& n) {
    auto p = SignedNumber(n.left.get());
    auto q = SignedNumber(n.right.get());
    if (!p || !q)
        return false;
    double r = 0;
    if (n.code == '+') {
        r = *p + *q;
    } else if (n.code == '-') {
        r = *p - *q;
    } else {
        if (*p < 0 || !IsWhole(*p) || !IsWhole(*q) || (*p == 0 && *q == 0))
            return false;
        r = std::pow(*p, *q);
        if (!IsWhole(r))
            return false;
    }
    if (!std::isfinite(r))
        return false;
    ExprTree number = MakeNumberNode(r);
    if (!number)
        return false;
    Become(n, std::move(number));
    return true;
}

// How an operand of a product or quotient carries its one number leaf.
enum Form { Alone, Times, Over, Under }; // n, n·t (either order), n/t, t/n

struct Carrier {
    Form form;
    double number;
    ExprTree* rest; // slot of t, null for Alone
};

std::optional<Carrier> CarriedNumber(ExprTree& operand) {
    ExprNode* o = operand.get();
    if (IsNumberLeaf(o))
        return Carrier{Alone, NumberValue(*o), nullptr};
    if (IsBinary(o, '*')) {
        if (IsNumberLeaf(o->left.get()))
            return Carrier{Times, NumberValue(*o->left), &o->right};
        if (IsNumberLeaf(o->right.get()))
            return Carrier{Times, NumberValue(*o->right), &o->left};
    }
    if (IsBinary(o, '/')) {
        if (IsNumberLeaf(o->left.get()))
            return Carrier{Over, NumberValue(*o->left), &o->right};
        if (IsNumberLeaf(o->right.get()))
            return Carrier{Under, NumberValue(*o->right), &o->left};
    }
    return std::nullopt;
}

// The folded number, from the left operand's p and the right operand's q.
enum Value { NoFold, PQ, PoverQ, QoverP, OneOverPQ };
// Where the folded number [k] goes, with r the rest below.
enum Shape { K, KTimesR, KOverR, RTimesK, ROverK };
// The rest, from the left operand's t and the right operand's u.
enum Rest { None, T, U, TTimesU, TOverU, UOverT };

struct Fold {
    Value value;
    Shape shape;
    Rest rest;
};

constexpr Fold kNoFold{NoFold, K, None};

// Indexed [left form][right form].
constexpr Fold kProductFolds[4][4] = {
    {{PQ, K, None}, {PQ, KTimesR, U}, {PQ, KOverR, U}, {PoverQ, KTimesR, U}},
    {{PQ, KTimesR, T}, {PQ, KTimesR, TTimesU}, {PQ, KTimesR, TOverU}, {PoverQ, KTimesR, TTimesU}},
    {{PQ, KOverR, T}, {PQ, KTimesR, UOverT}, {PQ, KOverR, TTimesU}, {PoverQ, KTimesR, UOverT}},
    {{QoverP, RTimesK, T},
     {QoverP, KTimesR, TTimesU},
     {QoverP, KTimesR, TOverU},
     {PQ, ROverK, TTimesU}},
};

constexpr Fold kQuotientFolds[4][4] = {
    {{PoverQ, K, None}, {PoverQ, KOverR, U}, {PoverQ, KTimesR, U}, {PQ, KOverR, U}},
    {{PoverQ, KTimesR, T},
     {PoverQ, KTimesR, TOverU},
     {PoverQ, KTimesR, TTimesU},
     {PQ, KTimesR, TOverU}},
    {kNoFold, {PoverQ, KOverR, TTimesU}, kNoFold, kNoFold},
    {kNoFold, {OneOverPQ, KTimesR, TOverU}, kNoFold, kNoFold},
};

double FoldedValue(Value value, double p, double q) {
    switch (value) {
    case PQ:
        return p * q;
    case PoverQ:
        return p / q;
    case QoverP:
        return q / p;
    case OneOverPQ:
        return 1 / (p * q);
    case NoFold:
        break;
    }
    return NAN;
}

ExprTree TakeRest(Rest rest, ExprTree* t, ExprTree* u) {
    switch (rest) {
    case T:
        return std::move(*t);
    case U:
        return std::move(*u);
    case TTimesU:
        return Node('*', std::move(*t), std::move(*u));
    case TOverU:
        return Node('/', std::move(*t), std::move(*u));
    case UOverT:
        return Node('/', std::move(*u), std::move(*t));
    case None:
        break;
    }
    return nullptr;
}

bool FoldProductOrQuotient(ExprNode& n) {
    auto left = CarriedNumber(n.left);
    auto right = CarriedNumber(n.right);
    if (!left || !right)
        return false;
    if (n.code == '/' && right->number == 0)
        return false;
    const Fold& fold = (n.code == '*' ? kProductFolds : kQuotientFolds)[left->form][right->form];
    if (fold.value == NoFold)
        return false;
    // A number that is not finite comes from a zero divisor that a rule turns into f: leave
    // it to that rule instead of hiding it in a constant.
    const double k = FoldedValue(fold.value, left->number, right->number);
    if (!std::isfinite(k))
        return false;
    ExprTree number = MakeNumberNode(k);
    if (!number)
        return false;
    ExprTree rest = TakeRest(fold.rest, left->rest, right->rest);
    switch (fold.shape) {
    case K:
        Become(n, std::move(number));
        break;
    case KTimesR:
        Become(n, Node('*', std::move(number), std::move(rest)));
        break;
    case KOverR:
        Become(n, Node('/', std::move(number), std::move(rest)));
        break;
    case RTimesK:
        Become(n, Node('*', std::move(rest), std::move(number)));
        break;
    case ROverK:
        Become(n, Node('/', std::move(rest), std::move(number)));
        break;
    }
    return true;
}

bool FoldNumbers(ExprNode& n) {
    if (!n.left || !n.right)
        return false;
    switch (n.code) {
    case '+':
    case '-':
    case '^':
        return FoldSignedNumbers(n);
    case '*':
    case '/':
        return FoldProductOrQuotient(n);
    default:
        return false;
    }
}

// One rule, then a fold, at one node.
int RewriteNode(ExprNode& n) {
    int result = ApplyRule(n) ? 1 : 0;
    if (FoldNumbers(n))
        ++result;
    return result;
}

// Walks the tree in post-order (left subtree, right subtree, node) and rewrites the first node
// where something applies. With `toTheEnd`, the walk goes on from the rewritten node instead of
// starting again at the root: every node before it in post-order lies outside its subtree, is
// unchanged, and was already final, so the result is that of repeating single steps. The walk
// keeps its own stack: fitted polynomials and long sums make trees deeper than the call stack.
// Counted, every turn of the walk spends one of stepsLeft; -1 when none is left. The uncounted
// walk is compiled apart so that the keystroke path pays nothing for the count.
template <bool Counted> int Simplify(ExprNode& root, bool toTheEnd, std::size_t* stepsLeft) {
    struct Frame {
        ExprNode* node;
        int next; // 0: left subtree, 1: right subtree, 2: the node itself
    };
    std::vector<Frame> stack;
    stack.reserve(32);
    stack.push_back({&root, 0});
    int result = 0;
    while (!stack.empty()) {
        if constexpr (Counted) {
            if ((*stepsLeft)-- == 0)
                return -1;
        }
        Frame& top = stack.back();
        ExprNode* n = top.node;
        if (top.next == 0) {
            top.next = 1;
            if (n->left)
                stack.push_back({n->left.get(), 0});
        } else if (top.next == 1) {
            top.next = 2;
            if (n->right)
                stack.push_back({n->right.get(), 0});
        } else if (int r = RewriteNode(*n); r == 0) {
            stack.pop_back();
        } else if (!toTheEnd) {
            return r;
        } else {
            result = r;
            top.next = 0; // its new children may not be final yet
        }
    }
    return result;
}

} // namespace

ExprTree MakeNumberNode(double value) {
    const double m = std::fabs(value);
    if (m <= 9 && m == std::floor(m)) {
        ExprTree digit = MakeLeaf(static_cast<char>('0' + static_cast<int>(m)));
        return value < 0 ? Node('g', std::move(digit)) : std::move(digit);
    }
    if (ConstantTable.Full())
        return nullptr;
    return MakeLeaf(ConstantTable.Append(value, FormatNumber(value, 4, false)));
}

int SimplifyStep(ExprNode& tree) {
    return Simplify<false>(tree, false, nullptr);
}

void SimplifyFully(ExprNode& tree) {
    Simplify<false>(tree, true, nullptr);
}

bool SimplifyWithin(ExprNode& tree, std::size_t maxSteps) {
    return Simplify<true>(tree, true, &maxSteps) >= 0;
}
