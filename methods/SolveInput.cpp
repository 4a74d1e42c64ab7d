/*
 * Turns the typed fields of a run into numbers, or into one refusal with its report line.
 * CheckSolveInput stops at the first field that fails, so its result carries a single reason.
 * Limits and tolerance pass through ReadField, which tells a blank field from an unreadable one
 * and leaves the conversion to ReadNumberField; there the whole text must have the shape of a
 * number before it is converted. For a refused function, FunctionRefusalText runs
 * PrepareExpression again on a copy and searches the typed text when the result code does not name
 * the cause.
 */
#include "methods/SolveInput.h"

#include "expr/Prepare.h"
#include "methods/LeadingNumber.h"
#include "methods/ReportText.h"

#include <cmath>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's characters, so it lasts only as long as they do.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Sign, digits with at most one point, exponent: the whole text, nothing left over.
bool IsNumberText(std::string_view text) {
    std::size_t pos = 0;
    // Moves the shared pos past a run of digits and returns how many it passed; 0 means that there
    // was none.
    const auto digits = [&] {
        const std::size_t start = pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
        return pos - start;
    };
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and a lone
    // sign have none and fail.
    std::size_t mantissa = digits();
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        // An exponent mark needs at least one digit after it: "2e" and "2e+" are refused.
        if (digits() == 0)
            return false;
    }
    // Leftover characters refuse the text: "1.5.3" stops at pos 3 of 5, on the second point.
    return pos == text.size();
}

// Empty, not a number, or the number.
struct FieldReading {
    bool empty = false;
    std::optional<double> value;
};

FieldReading ReadField(std::string_view text) {
    if (Trimmed(text).empty())
        return {true, std::nullopt};
    return {false, ReadNumberField(text)};
}

// PrepareExpression's results that name their cause; its other refusals lump several together
// (a sign it does not know, a trailing operator, a name with no argument), told apart below.
constexpr int kUnbalanced = 1;
constexpr int kBadNumber = 2;

// No name here is the beginning of another, so the order does not affect NameAt. Adding a name
// that extends one of these would make the order matter.
constexpr std::string_view kFunctionNames[] = {"cos", "log", "ln", "pi", "sen", "sin", "tan", "tg"};

bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// Length of the name of a function (or pi) at pos, 0 when none starts there.
std::size_t NameAt(std::string_view text, std::size_t pos) {
    for (std::string_view name : kFunctionNames)
        if (text.substr(pos, name.size()) == name)
            return name.size();
    return 0;
}

// A character the function syntax has no use for, or letters that are no name.
bool HasUnknownSign(std::string_view text) {
    // The single letters e and x pass by themselves; other letters must start a listed name. In
    // "exp(x)" the e and the x pass, then the p starts no name and the text is reported as
    // unknown.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDigit(text[i]) || IsOneOf(text[i], " ()*+-./^ex"))
            continue;
        const std::size_t length = NameAt(text, i);
        if (length == 0)
            return true;
        // The loop's own ++i adds the last step: for "sen(x)" i goes from 0 to 2 here, then to 3,
        // the parenthesis.
        i += length - 1;
    }
    return false;
}

bool EndsWithName(std::string_view text) {
    // "pi" is skipped because it is a value and needs no argument. The size test comes before the
    // subtraction, which would otherwise wrap around for a text shorter than the name.
    for (std::string_view name : kFunctionNames)
        if (name != "pi" && text.size() >= name.size() &&
            text.substr(text.size() - name.size()) == name)
            return true;
    return false;
}

// Looks at each opening parenthesis in turn and skips spaces after it, so "( )" counts as empty
// too.
bool HasEmptyParentheses(std::string_view text) {
    for (std::size_t open = text.find('('); open != std::string_view::npos;
         open = text.find('(', open + 1)) {
        const std::size_t next = text.find_first_not_of(' ', open + 1);
        if (next != std::string_view::npos && text[next] == ')')
            return true;
    }
    return false;
}

bool UsesTwoLimits(RootMethod method) {
    return method == RootMethod::Secant || method == RootMethod::Bisection ||
           method == RootMethod::FalsePosition;
}

} // namespace

std::optional<double> ReadNumberField(std::string_view typed) {
    std::string storage;
    // The view may point into storage, so storage has to outlive the conversion below.
    const std::string_view text = Trimmed(WithDecimalPoint(typed, storage));
    if (!IsNumberText(text))
        return std::nullopt;
    const double value = ReadLeadingNumber(text);
    // The shape test sets no bound on size: "1e999" has the form of a number but does not fit a
    // double.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

SolveInput CheckSolveInput(RootMethod method, bool functionValid, std::string_view functionText,
                           std::string_view firstLimit, std::string_view secondLimit,
                           std::string_view tolerance) {
    SolveInput input;
    // Tested before functionValid, so a blank function gets the request to write one, whatever the
    // flag says.
    if (Trimmed(functionText).empty()) {
        input.refusal = SolveRefusal::NoFunction;
        return input;
    }
    if (!functionValid) {
        input.refusal = SolveRefusal::InvalidFunction;
        return input;
    }
    const FieldReading a = ReadField(firstLimit);
    if (!a.value) {
        input.refusal = a.empty ? SolveRefusal::FirstLimitEmpty : SolveRefusal::FirstLimitNotNumber;
        return input;
    }
    // b starts as a copy of a and is replaced below only for a method with two limits. For the
    // others the second field is not read, so odd text in it cannot refuse the run.
    input.a = input.b = *a.value;
    if (UsesTwoLimits(method)) {
        const FieldReading b = ReadField(secondLimit);
        if (!b.value) {
            input.refusal =
                b.empty ? SolveRefusal::SecondLimitEmpty : SolveRefusal::SecondLimitNotNumber;
            return input;
        }
        input.b = *b.value;
    }
    input.refusal = CheckTolerance(tolerance);
    return input;
}

// Reads the field by the same rules as the limits, then requires a value above zero: "0" and "-1"
// both give ToleranceNotPositive.
SolveRefusal CheckTolerance(std::string_view tolerance) {
    const FieldReading tol = ReadField(tolerance);
    if (!tol.value)
        return tol.empty ? SolveRefusal::ToleranceEmpty : SolveRefusal::ToleranceNotNumber;
    return *tol.value > 0.0 ? SolveRefusal::None : SolveRefusal::ToleranceNotPositive;
}

std::string_view SolveRefusalText(SolveRefusal refusal) {
    // The switch has no default, so a compiler can warn when a new refusal lacks its line; the
    // return after it serves values outside the enumerators.
    switch (refusal) {
    case SolveRefusal::None:
        return "";
    case SolveRefusal::NoFunction:
        return " Escriba una función de x en f(x).";
    case SolveRefusal::InvalidFunction:
        return kInvalidFunctionLine;
    case SolveRefusal::FirstLimitEmpty:
        return " Escriba un número en a.";
    case SolveRefusal::FirstLimitNotNumber:
        return " El valor de a no es un número válido.";
    case SolveRefusal::SecondLimitEmpty:
        return " Escriba un número en b.";
    case SolveRefusal::SecondLimitNotNumber:
        return " El valor de b no es un número válido.";
    case SolveRefusal::ToleranceEmpty:
        return " Escriba la tolerancia (en %).";
    case SolveRefusal::ToleranceNotNumber:
        return " La tolerancia no es un número válido.";
    case SolveRefusal::ToleranceNotPositive:
        return " La tolerancia (en %) debe ser mayor que 0: pruebe con 0.0001.";
    }
    return "";
}

// Meant for a text the engine has refused: when no test matches, the last line is returned as the
// remaining explanation, so an accepted text would get a complaint as well. The copy is needed
// because PrepareExpression takes a string it can change, and the tests below need the text as
// typed.
std::string_view FunctionRefusalText(const std::string& text) {
    std::string prepared = text;
    const int result = PrepareExpression(prepared);
    const std::string_view trimmed = Trimmed(text);
    if (result == kUnbalanced)
        return " Los paréntesis no están bien cerrados.";
    if (result == kBadNumber)
        return " Hay un número mal escrito.";
    // From here the first match wins. "x&+" has both an unknown sign and a trailing operator, and
    // is reported for the sign; "x+" reaches the operator test, and "x+sen" the one for a missing
    // argument.
    if (HasUnknownSign(trimmed))
        return " Hay un signo o un nombre desconocido.";
    if (!trimmed.empty() && IsOneOf(trimmed.back(), "+-*/^"))
        return " La función termina en un operador.";
    if (EndsWithName(trimmed))
        return " Falta el argumento de una función.";
    if (HasEmptyParentheses(trimmed))
        return " Hay paréntesis vacíos.";
    return " Falta un número o x junto a un operador.";
}

// The old root and lines are cleared first, so nothing from an earlier run stays beside the
// refusal. functionText matters only for InvalidFunction, which gets two lines instead of one.
void ReportSolveRefusal(SolveRefusal refusal, const std::string& functionText, ReportSink& sink) {
    sink.SetRootText("");
    sink.ClearLines();
    sink.AddLine(std::string(SolveRefusalText(refusal)));
    if (refusal == SolveRefusal::InvalidFunction) {
        // A refused text leaves the engine's table of numbers as it was.
        sink.AddLine(std::string(FunctionRefusalText(functionText)));
    }
}
