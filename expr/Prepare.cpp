#include "expr/Prepare.h"

#include "expr/ConstantTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

enum Result : int {
    kAccepted = 0,
    kUnbalanced = 1,
    kBadNumber = 2,
    kBadCharacter = 3,
    kMissingOperand = 4,
    kEmpty = 6,
};

constexpr std::string_view kNames[] = {"cos", "log", "ln", "pi", "sen", "sin", "tan", "tg"};

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsOneOf(char ch, std::string_view set) {
    return set.find(ch) != std::string_view::npos;
}

bool IsFunctionCode(char ch) {
    return IsOneOf(ch, "clnst");
}

// Length of the name written at pos, or 0 when none starts there.
size_t NameAt(const std::string& text, size_t pos) {
    for (std::string_view name : kNames)
        if (text.compare(pos, name.size(), name) == 0)
            return name.size();
    return 0;
}

int CheckCharacters(const std::string& text) {
    char previous = '\0'; // last character that is not a space
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == ')' && previous == '(')
            return kBadCharacter; // "()" holds nothing, spaces between or not
        if (IsOneOf(ch, " ()*+-./^ex") || IsDigit(ch)) {
            if (ch != ' ')
                previous = ch;
            continue;
        }
        size_t length = NameAt(text, i);
        if (length == 0)
            return kBadCharacter;
        previous = ch;
        i += length - 1;
    }
    return kAccepted;
}

int CheckBalance(const std::string& text) {
    long depth = 0;
    for (char ch : text) {
        if (ch == '(')
            ++depth;
        else if (ch == ')' && --depth < 0)
            return kUnbalanced;
    }
    return depth == 0 ? kAccepted : kUnbalanced;
}

// Decimal reading of a run of digits with at most one point; locale-independent.
double LiteralValue(std::string_view literal) {
    double value = 0;
    auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value,
                                        std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when the whole part is not zero, else tiny.
        std::string_view whole = literal.substr(0, literal.find('.'));
        bool big = whole.find_first_not_of('0') != std::string_view::npos;
        return big ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// Every literal becomes one digit (whole values 0..9) or a new table letter.
int ReplaceLiterals(std::string& text, ConstantTableData& table) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i]) && text[i] != '.') {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && (IsDigit(text[end]) || text[end] == '.'))
            ++end;
        std::string_view literal(text.data() + i, end - i);
        if (std::count(literal.begin(), literal.end(), '.') > 1 || literal == ".")
            return kBadNumber;
        double value = LiteralValue(literal);
        if (value >= 0 && value <= 9 && value == std::floor(value)) {
            out += static_cast<char>('0' + static_cast<int>(value));
        } else {
            if (table.Full())
                return kBadCharacter;
            out += table.Append(value, std::string(literal));
        }
        i = end;
    }
    text = std::move(out);
    return kAccepted;
}

// End of the argument that starts at start: before the first "+" or "-" at its own level, before
// the ")" that closes an enclosing parenthesis, or at the end of the text.
size_t ArgumentEnd(const std::string& text, size_t start) {
    long depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            if (depth == 0)
                return i;
            --depth;
        } else if ((ch == '+' || ch == '-') && depth == 0) {
            return i;
        }
    }
    return text.size();
}

// Writes out every product, encloses every argument and exponent, turns minus signs into
// negations. State: 1 an operand is expected, 0 an operand was just completed, 2 just after
// "(" or a function name.
int RewriteStructure(std::string& text) {
    int state = 1;
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        bool last = i + 1 == text.size();
        char next = last ? '\0' : text[i + 1];

        if (ch == '-') {
            if (last || next == ')')
                return kBadCharacter;
            if (state != 0) {
                text[i] = 'g';
                continue;
            }
            text.replace(i, 1, "+g(");
            if (IsOneOf(text[i + 3], "+-*/^"))
                return kBadCharacter;
            text.insert(ArgumentEnd(text, i + 3), 1, ')');
            ++i; // on to the negation
            continue;
        }

        int old = state;
        if (ch == '(') {
            state = 2;
            if (old == 0)
                text.insert(i++, 1, '*');
            ++i;
        } else if (ch == '^' || IsFunctionCode(ch)) {
            if (ch == '^' && old != 0)
                return kMissingOperand; // a power with nothing to raise
            if (last || next == ')')
                return kBadCharacter;
            if (next == '+')
                return kMissingOperand;
            text.insert(i + 1, 1, '(');
            // A leading minus belongs to the argument: x^-1 is x^(-1), sen -x is sen(-x).
            size_t start = i + 2;
            while (start < text.size() && text[start] == '-')
                ++start;
            text.insert(ArgumentEnd(text, start), 1, ')');
            state = ch == '^' ? 1 : 2;
            if (old == 0 && state != 1)
                text.insert(i++, 1, '*');
            ++i; // on to the inserted "("
        } else if (ch == '*' || ch == '+' || ch == '/') {
            if (old != 0)
                return kMissingOperand;
            state = 1;
            ++i;
        } else if (ch == 'g') {
            state = 1;
            ++i;
        } else {
            state = 0;
            if (old == 1 && ch == ')')
                return kMissingOperand;
            if (old == 0 && ch != ')')
                text.insert(i++, 1, '*');
            ++i;
        }
    }
    return state == 0 ? kAccepted : kEmpty;
}

bool OnlyPreparedCharacters(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        return IsOneOf(ch, "()*+-/^ceglnpstx") || IsDigit(ch) || ConstantTableData::IsEntryCode(ch);
    });
}

} // namespace

void ReplaceName(std::string& text, std::string_view name, char code) {
    if (name.empty())
        return;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, name.size(), name) == 0) {
            out += code;
            i += name.size();
        } else {
            out += text[i++];
        }
    }
    text = std::move(out);
}

int PrepareExpression(std::string& text) {
    // Work on a copy and a scratch table: a refused text changes neither the caller's text nor
    // the constants that trees of the previous text still name.
    std::string work = text;
    ConstantTableData table;

    if (int result = CheckCharacters(work))
        return result;
    work.erase(std::remove(work.begin(), work.end(), ' '), work.end());
    if (int result = CheckBalance(work))
        return result;
    if (int result = ReplaceLiterals(work, table))
        return result;

    ReplaceName(work, "sen", 's');
    ReplaceName(work, "sin", 's');
    ReplaceName(work, "cos", 'c');
    ReplaceName(work, "tan", 't');
    ReplaceName(work, "tg", 't');
    ReplaceName(work, "log", 'l');
    ReplaceName(work, "ln", 'n');
    ReplaceName(work, "pi", 'p');

    if (work.empty())
        return kEmpty;
    if (int result = RewriteStructure(work))
        return result;
    if (!OnlyPreparedCharacters(work))
        return kBadCharacter;

    text = std::move(work);
    ConstantTable = std::move(table);
    return kAccepted;
}
