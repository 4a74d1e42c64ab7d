#pragma once
// Random function texts in the typed syntax for the engine's property tests.

#include <random>
#include <string>

// Random function texts in the typed syntax, weighted toward the shapes the rules rewrite:
// products and quotients of numbers, powers of x, negations, sums with equal operands.
class TextGenerator {
  public:
    explicit TextGenerator(unsigned seed) : random_(seed) {}

    // Texts of the length a user types.
    std::string Function() {
        for (;;) {
            std::string text = Sum(3);
            if (text.size() <= 60)
                return text;
        }
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    static std::string Parenthesized(const std::string& inner) {
        std::string text(1, '(');
        text += inner;
        text += ')';
        return text;
    }

    std::string Sum(int depth) {
        std::string text = Term(depth);
        for (int i = Pick(3); i > 0; --i) {
            text += Pick(2) ? '+' : '-';
            text += Term(depth);
        }
        return text;
    }

    std::string Term(int depth) {
        std::string text = Factor(depth);
        for (int i = Pick(3); i > 0; --i) {
            const char* ops[] = {"*", "/", "", "*"};
            std::string next = Factor(depth);
            const char* op = ops[Pick(4)];
            // An implied product needs a clear boundary in the typed text.
            if (*op == '\0' && !(next[0] == '(' || next[0] == 'x' || next[0] == 's'))
                op = "*";
            text += op;
            text += next;
        }
        return text;
    }

    std::string Factor(int depth) {
        std::string base = Base(depth);
        if (Pick(3) == 0) {
            const char* exponents[] = {"2", "3",  "0",     "1",     "0.5", "(-1)", "(-2)",
                                       "x", "2x", "(x+1)", "(2/4)", "-1",  "(1/3)"};
            base += '^';
            base += exponents[Pick(13)];
        }
        return base;
    }

    std::string Base(int depth) {
        const int choice = depth > 0 ? Pick(10) : Pick(4);
        switch (choice) {
        case 0:
        case 1:
            return "x";
        case 2: {
            const char* numbers[] = {"0", "1", "2", "3", "9", "0.5", "2.5", "10", "pi", "e"};
            return numbers[Pick(10)];
        }
        case 3:
            return Pick(2) ? "(-x)" : "(x)";
        case 4:
        case 5:
            return Parenthesized(Sum(depth - 1));
        case 6: {
            const char* functions[] = {"sen", "cos", "tan", "ln", "log", "e^"};
            std::string text = functions[Pick(6)];
            text += Parenthesized(Sum(depth - 1));
            return text;
        }
        case 7:
            return Parenthesized('-' + Factor(depth - 1));
        default:
            return Parenthesized(Term(depth - 1));
        }
    }

    std::mt19937 random_;
};
