#include "expr/Parser.h"

#include <string_view>
#include <vector>

namespace {

constexpr int kWhollyEnclosed = 10;
constexpr size_t kNone = std::string_view::npos;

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

// A text with the partner of every "(", found once: each level of the split then steps over
// parenthesised groups instead of walking through them, so deep nesting costs linear time.
class Splitter {
  public:
    explicit Splitter(std::string_view text) : text_(text), match_(text.size(), kNone) {
        std::vector<size_t> open;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(') {
                open.push_back(i);
            } else if (text[i] == ')' && !open.empty()) {
                match_[open.back()] = i;
                open.pop_back();
            }
        }
    }

    // Lowest priority at depth 0 of [begin, end); removes enclosing parentheses by narrowing
    // the range.
    int Priority(size_t& begin, size_t& end) const {
        for (;;) {
            if (begin >= end)
                return 0;
            int a = 0;
            bool stop = false;
            ForEachOutside(
                begin, end,
                [&](size_t i) {
                    int priority = ClassOf(text_[i]);
                    if (priority == 1) {
                        a = 1;
                        stop = true;
                    } else if (priority != 0 && (a == 0 || a > priority)) {
                        a = priority;
                    }
                    return !stop;
                },
                [&] {
                    if (a == 0)
                        a = kWhollyEnclosed;
                });
            if (a != kWhollyEnclosed)
                return a;
            // Wholly enclosed: drop the outer pair (an unbalanced text loses its ends instead).
            if (end - begin < 2) {
                begin = end;
                return 0;
            }
            ++begin;
            --end;
        }
    }

    ExprTree Parse(size_t begin, size_t end) const {
        const int a = Priority(begin, end);
        if (a == 0)
            return MakeLeaf(begin < end ? text_[begin] : '\0');

        std::vector<size_t> ops; // this level's operators
        ForEachOutside(
            begin, end,
            [&](size_t i) {
                if (ClassOf(text_[i]) == a)
                    ops.push_back(i);
                return true;
            },
            [] {});

        // Operand j is the text after operator j - 1 and before operator j.
        auto operandBegin = [&](size_t j) { return j == 0 ? begin : ops[j - 1] + 1; };
        auto operandEnd = [&](size_t j) { return j < ops.size() ? ops[j] : end; };

        const size_t last = ops.size();
        ExprTree q = Parse(operandBegin(last), operandEnd(last));
        if (a >= 7) {
            // Prefix operators: the first one ends up at the root.
            for (size_t j = ops.size(); j-- > 0;)
                q = MakeNode(text_[ops[j]], std::move(q));
            return q;
        }
        // Chains group to the right: a op b op c is a op (b op c).
        for (size_t j = ops.size(); j-- > 0;)
            q = Combine(text_[ops[j]], Parse(operandBegin(j), operandEnd(j)), std::move(q));
        return q;
    }

  private:
    // Calls visit(i) for each character of [begin, end) outside parentheses (until it returns
    // false) and opened() at each parenthesised group met.
    template <class Visit, class Opened>
    void ForEachOutside(size_t begin, size_t end, Visit visit, Opened opened) const {
        for (size_t i = begin; i < end; ++i) {
            const char ch = text_[i];
            if (ch == '(') {
                opened();
                if (match_[i] == kNone || match_[i] >= end)
                    return; // never closed inside the range: nothing else is outside
                i = match_[i];
            } else if (ch != ')' && !visit(i)) {
                return;
            }
        }
    }

    // Builds with moves rather than the copying builders: long chains stay linear in time.
    static ExprTree Combine(char op, ExprTree left, ExprTree right) {
        if (op == '^' && left->code == 'e' && left->IsLeaf())
            return MakeNode('e', std::move(right)); // Euler's number raised to a power
        return MakeNode(op, std::move(left), std::move(right));
    }

    std::string_view text_;
    std::vector<size_t> match_;
};

} // namespace

int SplitPriority(std::string& text) {
    size_t begin = 0, end = text.size();
    const int a = Splitter(text).Priority(begin, end);
    if (begin != 0 || end != text.size())
        text = text.substr(begin, end - begin);
    return a;
}

ExprTree ParseExpression(std::string text) {
    return Splitter(text).Parse(0, text.size());
}
