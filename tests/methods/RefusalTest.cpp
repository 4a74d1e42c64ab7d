// The reasons the fitting window and the solver give in words, and the solver's reading of its
// fields before a run.
#include "expr/Prepare.h"
#include "methods/SolveInput.h"
#include "methods/TableRun.h"
#include "tests/methods/RecordingSink.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Both loops cast consecutive integers to the enum, so they cover the reasons lying between the
// two named ends; a reason added past an end is not visited until the bound moves. The set turns a
// repeated text into a failure, as insert then returns false in second.
TEST(Refusal, EveryReasonHasItsOwnText) {
    std::set<std::string_view> texts;
    for (int r = static_cast<int>(RefusalReason::FitLocked);
         r <= static_cast<int>(RefusalReason::EmptyRow); ++r) {
        const std::string_view text = RefusalText(static_cast<RefusalReason>(r));
        EXPECT_FALSE(text.empty()) << r;
        EXPECT_TRUE(texts.insert(text).second) << text;
    }
    // None has to give the very text that the loop above rejects for real reasons.
    EXPECT_EQ(RefusalText(RefusalReason::None), "");
    std::set<std::string_view> solver;
    for (int r = static_cast<int>(SolveRefusal::NoFunction);
         r <= static_cast<int>(SolveRefusal::ToleranceNotPositive); ++r) {
        const std::string_view text = SolveRefusalText(static_cast<SolveRefusal>(r));
        // substr on an empty text gives an empty string, so a reason without words fails here too.
        EXPECT_EQ(text.substr(0, 1), " ") << text; // as the report's messages stand
        EXPECT_TRUE(solver.insert(text).second) << text;
    }
}

TEST(Refusal, NumberFieldsReadWholeOrNotAtAll) {
    // An empty optional means the field is refused, which differs from reading 0. One comma or one
    // point may mark the decimals, so "1,5" gives 1.5, while "1,5,3" and "1,5.3" have a second
    // mark and give nothing. "1e999" is well formed but beyond the range of a double.
    const std::vector<std::pair<const char*, std::optional<double>>> cases = {
        {"1.5", 1.5}, {"1,5", 1.5},  {" -2 ", -2.0},  {"+3", 3.0},    {".5", 0.5},
        {",5", 0.5},  {"2.", 2.0},   {"1e-3", 0.001}, {"1E2", 100.0}, {"1,5,3", {}},
        {"abc", {}},  {"1.5.3", {}}, {"1,5.3", {}},   {"1.5x", {}},   {"", {}},
        {"-", {}},    {".", {}},     {"1e", {}},      {"1e999", {}},  {"--1", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadNumberField(text), value) << '"' << text << '"';
}

TEST(Refusal, SolveInputIsCheckedInTheOrderTheStudentFillsIt) {
    struct Case {
        const char* name;
        RootMethod method;
        bool valid;
        const char* function;
        const char* a;
        const char* b;
        const char* tolerance;
        SolveRefusal refusal;
    };
    // The first two rows carry bad text in a and leave b and the tolerance empty, yet expect the
    // function's refusal: the first fault in order wins. Both pass valid as false, and only the
    // text, blank or "x^", separates the two refusals. NewtonRaphson with "abc" in b passes, as it
    // takes one starting value.
    const std::vector<Case> cases = {
        {"no function", RootMethod::Bisection, false, "  ", "abc", "", "",
         SolveRefusal::NoFunction},
        {"invalid function", RootMethod::Bisection, false, "x^", "abc", "", "",
         SolveRefusal::InvalidFunction},
        {"a not a number", RootMethod::NewtonRaphson, true, "x", "1,5,3", "0", "0.001",
         SolveRefusal::FirstLimitNotNumber},
        {"a empty", RootMethod::FixedPoint, true, "x", "", "0", "0.001",
         SolveRefusal::FirstLimitEmpty},
        {"b not a number", RootMethod::Secant, true, "x", "1", "abc", "0.001",
         SolveRefusal::SecondLimitNotNumber},
        {"b empty", RootMethod::FalsePosition, true, "x", "1", " ", "0.001",
         SolveRefusal::SecondLimitEmpty},
        {"b unread by one-point methods", RootMethod::NewtonRaphson, true, "x", "1", "abc", "1",
         SolveRefusal::None},
        {"tolerance not a number", RootMethod::Bisection, true, "x", "0", "2", ",",
         SolveRefusal::ToleranceNotNumber},
        {"tolerance empty", RootMethod::Bisection, true, "x", "0", "2", "",
         SolveRefusal::ToleranceEmpty},
        {"tolerance 0", RootMethod::NewtonRaphson, true, "x", "0", "", "0",
         SolveRefusal::ToleranceNotPositive},
        {"tolerance below 0", RootMethod::Secant, true, "x", "0", "2", "-0,5",
         SolveRefusal::ToleranceNotPositive},
        {"tolerance nan", RootMethod::FixedPoint, true, "x", "0", "", "nan",
         SolveRefusal::ToleranceNotNumber},
        {"commas read as points", RootMethod::Bisection, true, "x", "-1,5", "2,25", "0,001",
         SolveRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SolveInput input =
            CheckSolveInput(c.method, c.valid, c.function, c.a, c.b, c.tolerance);
        EXPECT_EQ(input.refusal, c.refusal);
    }
    // The table checks refusals only; this call checks the numbers, "-1,5" becoming -1.5 and
    // "2,25" becoming 2.25.
    const SolveInput read =
        CheckSolveInput(RootMethod::Bisection, true, "x", "-1,5", "2,25", "0,001");
    EXPECT_EQ(read.a, -1.5);
    EXPECT_EQ(read.b, 2.25);
}

TEST(Refusal, InvalidFunctionSaysWhyUnderItsUsualLine) {
    // Similar texts get different reasons: "x^" ends in an operator, but "x^(" leaves a
    // parenthesis open, and that is what it reports.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"(x+1", " Los paréntesis no están bien cerrados."},
        {"x^(", " Los paréntesis no están bien cerrados."},
        {"1..5x", " Hay un número mal escrito."},
        {"x+y", " Hay un signo o un nombre desconocido."},
        {"x+sen(y)", " Hay un signo o un nombre desconocido."},
        {"x+*2", " Falta un número o x junto a un operador."},
        {"x--1", " Falta un número o x junto a un operador."},
        {"x^", " La función termina en un operador."},
        {"x+ ", " La función termina en un operador."},
        {"2*", " La función termina en un operador."},
        {"x+sen", " Falta el argumento de una función."},
        {"ln()", " Hay paréntesis vacíos."},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        RecordingSink sink;
        // Written straight into the field, so it leaves no event; the report has to replace it
        // with an empty text.
        sink.rootText = "old";
        ReportSolveRefusal(SolveRefusal::InvalidFunction, text, sink);
        EXPECT_EQ(sink.rootText, "");
        EXPECT_EQ(sink.lines, (std::vector<std::string>{" La función es incorrecta!", why}));
    }
    // A refusal about a limit writes one line alone, with no explanation of the function under it.
    RecordingSink sink;
    ReportSolveRefusal(SolveRefusal::FirstLimitNotNumber, "x", sink);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{" El valor de a no es un número válido."}));
}
