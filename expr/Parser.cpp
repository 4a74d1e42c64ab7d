#include "expr/Parser.h"

#include <string_view>
#include <vector>

namespace {

constexpr int kWhollyEnclosed = 10;

// Priority of an operator character standing outside parentheses; 0 for operands.
int ClassOf(char ch) {
    switch (ch) {
    case '+':
    case '-':
        return 1;
    case '/':
        return 4;
    case '*':
        return 5;
    case '^':
        return 6;
    case 'g':
        return 7;
    case 'c':
    case 'l':
    case 'n':
    case 's':
    case 't':
        return 8;
    default:
        return 0;
    }
}

int SplitPriorityOf(std::string_view& text) {
    for (;;) {
        if (text.empty())
            return 0;
        long depth = 0;
        int a = 0;
        for (char ch : text) {
            if (ch == '(') {
                ++depth;
                if (a == 0)
                    a = kWhollyEnclosed;
                continue;
            }
            if (ch == ')') {
                --depth;
                continue;
            }
            if (depth != 0)
                continue;
            int priority = ClassOf(ch);
            if (priority == 1)
                return 1;
            if (priority != 0 && (a == 0 || a > priority))
                a = priority;
        }
        if (a != kWhollyEnclosed)
            return a;
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
    }
}

// Builds with moves rather than the copying builders: long chains stay linear in time.
ExprTree Combine(char op, ExprTree left, ExprTree right) {
    if (op == '^' && left->code == 'e' && left->IsLeaf())
        return MakeNode('e', std::move(right)); // Euler's number raised to a power
    return MakeNode(op, std::move(left), std::move(right));
}

ExprTree Parse(std::string_view text) {
    int a = SplitPriorityOf(text);
    if (a == 0)
        return MakeLeaf(text.empty() ? '\0' : text.front());

    // Positions of this level's operators.
    std::vector<size_t> ops;
    long depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '(')
            ++depth;
        else if (ch == ')')
            --depth;
        else if (depth == 0 && ClassOf(ch) == a)
            ops.push_back(i);
    }

    auto operand = [&](size_t j) { // the text after operator j (j == 0: before the first)
        size_t begin = j == 0 ? 0 : ops[j - 1] + 1;
        size_t end = j < ops.size() ? ops[j] : text.size();
        return text.substr(begin, end - begin);
    };

    ExprTree q = Parse(operand(ops.size()));
    if (a >= 7) {
        // Prefix operators: the first one ends up at the root.
        for (size_t j = ops.size(); j-- > 0;)
            q = MakeNode(text[ops[j]], std::move(q));
        return q;
    }
    // Chains group to the right: a op b op c is a op (b op c).
    for (size_t j = ops.size(); j-- > 0;)
        q = Combine(text[ops[j]], Parse(operand(j)), std::move(q));
    return q;
}

} // namespace

int SplitPriority(std::string& text) {
    std::string_view view = text;
    int a = SplitPriorityOf(view);
    if (view.size() != text.size())
        text = std::string(view);
    return a;
}

ExprTree ParseExpression(std::string text) {
    return Parse(text);
}
