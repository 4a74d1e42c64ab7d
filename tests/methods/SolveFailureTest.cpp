// Every way a run ends without a root, the lines it leaves, and the last of them: why, and what
// to change.
#include "expr/Evaluator.h"
#include "methods/RunFailure.h"
#include "tests/methods/SolveHelpers.h"

#include <set>
#include <string>
#include <vector>

namespace {

const std::string kEvalFailed = " No fue posible evaluar en un punto!";
const std::string kTryAgain = " Intente otro intervalo o valor inicial.";
const std::string kNoRoot = " -- No se encontro la raiz --";
const std::string kNoRootInInterval = " -- No se encontro una raiz en el intervalo --";

// Returns the last count lines. A report shorter than that comes back whole, since end() - count
// would point before its start, and the mismatch then prints what was written.
std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t count) {
    if (lines.size() < count)
        return lines;
    return std::vector<std::string>(lines.end() - count, lines.end());
}

// The rows a report shows: the lines between the rule and the closing lines.
std::vector<std::string> Rows(const RecordingSink& sink, std::size_t closing) {
    // Three lines come first: title, column header and rule. With 3 rows and 2 closing lines a
    // report has 8 lines, and the result is indexes 3 to 5. The check keeps the two iterators from
    // crossing when a report is shorter than 3 + closing.
    if (sink.lines.size() < 3 + closing)
        return {};
    return std::vector<std::string>(sink.lines.begin() + 3, sink.lines.end() - closing);
}

} // namespace

TEST(SolveFailure, InvalidFunctionWritesOneLineOnly) {
    RecordingSink sink;
    // With null trees the run has to end before it reads either of them. The expected events also
    // show that the root text is blanked first and that no tab stops, title or header are written.
    const Program* none = nullptr;
    SolveEquation(RootMethod::Bisection, false, none, none, 0, 2, "0.000001", sink);
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"root ", "clear", "line  La función es incorrecta!"}));
}

TEST(SolveFailure, EachEndingSaysWhyAndWhatToChange) {
    struct Case {
        const char* name;
        RootMethod method;
        const char* function;
        double a, b;
        std::size_t rows;
        std::vector<std::string> tail; // the lines after the rows
    };
    // The stated values of f follow a and b as typed: x-5 with 2 and 0 gives f(a) = -3 and f(b) =
    // -5, although 2 is the higher limit. Runaway rows can be traced by hand. Fixed point on x^2
    // from 10 goes 110, 12210, about 1.49e8, then about 2.2e16, so 3 rows are written and the
    // message names row 4. Doubling from 1 gives 2^36, about 6.9e10, in row 36, and stops at 2^37,
    // about 1.4e11, in row 37.
    const std::vector<Case> cases = {
        {"secant, equal limits",
         RootMethod::Secant,
         "x-1",
         0,
         0,
         0,
         {"Los límites no pueden ser los mismos"}},
        {"bisection, equal limits",
         RootMethod::Bisection,
         "x-1",
         3,
         3,
         0,
         {"Los límites no pueden ser los mismos"}},
        {"bisection, same sign",
         RootMethod::Bisection,
         "x^2+1",
         -1,
         2,
         0,
         {kNoRootInInterval,
          " f(a) = 2 y f(b) = 5 tienen el mismo signo: elija a y b donde f cambie de signo."}},
        {"false position, same sign, limits typed high to low",
         RootMethod::FalsePosition,
         "x-5",
         2,
         0,
         0,
         {kNoRootInInterval,
          " f(a) = -3 y f(b) = -5 tienen el mismo signo: elija a y b donde f cambie de signo."}},
        // Their product underflows to 0, which once read as a sign change and an exact root.
        {"bisection, same sign of tiny values",
         RootMethod::Bisection,
         "(x-5)/10^200",
         0,
         2,
         0,
         {kNoRootInInterval, " f(a) = -5e-200 y f(b) = -3e-200 tienen el mismo signo: elija a "
                             "y b donde f cambie de signo."}},
        {"Newton-Raphson, zero derivative",
         RootMethod::NewtonRaphson,
         "x^2-4",
         0,
         0,
         0,
         {kEvalFailed, kTryAgain,
          " f'(x) = 0 en x = 0: la tangente es horizontal y no corta el eje; pruebe otro valor "
          "inicial a."}},
        {"Newton-Raphson, derivative without a value",
         RootMethod::NewtonRaphson,
         "x^(1/3)-1",
         0,
         0,
         0,
         {kEvalFailed, kTryAgain,
          " f'(x) no da un valor finito en x = 0; pruebe otro valor inicial a."}},
        {"bisection, undefined midpoint",
         RootMethod::Bisection,
         "1/x",
         -1,
         1,
         0,
         {kEvalFailed, kTryAgain,
          " f(x) no está definida en x = 0; pruebe otro intervalo [a, b]."}},
        {"Newton-Raphson, imaginary value",
         RootMethod::NewtonRaphson,
         "ln x",
         -1,
         0,
         0,
         {kEvalFailed, kTryAgain,
          " f(x) no es un número real en x = -1; pruebe otro valor inicial a."}},
        {"secant, f(p1) = f(p0)",
         RootMethod::Secant,
         "x^2",
         -1,
         1,
         0,
         {kEvalFailed, kTryAgain,
          " f(x) vale 1 en x = 1 y en x = -1: la secante es horizontal; pruebe otros valores de a "
          "y b."}},
        {"bisection, infinite value",
         RootMethod::Bisection,
         "e^x-2",
         -1,
         1000,
         0,
         {kEvalFailed, kTryAgain,
          " f(x) no da un valor finito en x = 1000; pruebe otro intervalo [a, b]."}},
        // x/(x^2+1) flattens out: each tangent lands about twice as far.
        {"Newton-Raphson runs away",
         RootMethod::NewtonRaphson,
         "x/(x^2+1)",
         2,
         0,
         35,
         {kNoRoot, " Los valores crecen sin límite desde la fila 36; pruebe un valor inicial más "
                   "cerca de la raíz."}},
        {"fixed point runs away",
         RootMethod::FixedPoint,
         "x^2",
         10,
         0,
         3,
         {kNoRoot, " Los valores crecen sin límite desde la fila 4: el punto fijo itera g(x) = x + "
                   "f(x), que converge solo donde |g'(x)| < 1."}},
        // g(x) = 2x doubles: without the stop 112 rows would read INF!.
        {"fixed point doubling",
         RootMethod::FixedPoint,
         "x",
         1,
         0,
         36,
         {kNoRoot,
          " Los valores crecen sin límite desde la fila 37: el punto fijo itera g(x) = x + "
          "f(x), que converge solo donde |g'(x)| < 1."}},
        // No real root: every Newton step's error is at least 100%.
        {"Newton-Raphson reaches the last row",
         RootMethod::NewtonRaphson,
         "x^2+1",
         2,
         0,
         149,
         {kNoRoot, " Sin llegar a la tolerancia en 149 iteraciones; pruebe un valor inicial más "
                   "cerca de la raíz o una tolerancia mayor."}},
        // g(x) = -x swings between 1 and -1.
        {"fixed point reaches the last row",
         RootMethod::FixedPoint,
         "-2x",
         1,
         0,
         149,
         {kNoRoot, " Sin llegar a la tolerancia en 149 iteraciones: el punto fijo itera g(x) = x + "
                   "f(x), que converge solo donde |g'(x)| < 1."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingSink sink = Solve(c.method, c.function, c.a, c.b, "0.000001");
        // The exact length makes an extra or lost row fail even when the tail matches: fixed point
        // doubling needs 3 + 36 + 2 = 41 lines.
        EXPECT_EQ(sink.lines.size(), 3 + c.rows + c.tail.size());
        EXPECT_EQ(Tail(sink.lines, c.tail.size()), c.tail);
        // The sink starts with another text, so an empty one proves that SetRootText was called.
        EXPECT_EQ(sink.rootText, "");
        const std::vector<std::string> rows = Rows(sink, c.tail.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The text before the first tab is the row number. Numbering from 1 suits
            // Newton-Raphson and fixed point, the methods of the cases here that have rows;
            // bisection starts at 2 or later.
            EXPECT_EQ(rows[r].substr(0, rows[r].find('\t')), std::to_string(r + 1));
            EXPECT_EQ(rows[r].find("INF!"), std::string::npos) << rows[r];
        }
    }
}

TEST(SolveFailure, EveryReasonHasAnAccentedLineOfItsOwn) {
    std::set<std::string> lines;
    for (RootMethod method : kRootMethodButtons) {
        // A RunFailure as constructed holds no failure, so it gives an empty line and no closing
        // lines.
        EXPECT_EQ(RunFailureLine(method, RunFailure{}), "");
        EXPECT_TRUE(FailureLines(method, RunFailure{}).empty());
        // Reasons are built by casting consecutive integers, so the two named ends must stay the
        // first and last. Only the reason is set, and a full sentence is still expected.
        for (int r = static_cast<int>(FailureReason::SameSign);
             r <= static_cast<int>(FailureReason::IterationCap); ++r) {
            RunFailure failure;
            failure.reason = static_cast<FailureReason>(r);
            const std::string line = RunFailureLine(method, failure);
            EXPECT_EQ(line.substr(0, 1), " ") << line; // as the report's messages stand
            EXPECT_EQ(line.back(), '.') << line;
            EXPECT_EQ(FailureLines(method, failure).back(), line);
            // Equal texts merge here, so the final size counts distinct lines over the methods and
            // reasons together, and has to be above 16.
            lines.insert(line);
        }
    }
    // Reasons differ, and so do the methods' advice on most of them.
    EXPECT_GT(lines.size(), 8u * 2);
}

TEST(SolveFailure, AToleranceThatIsNoPositiveNumberIsRefusedBeforeTheRun) {
    const std::string notPositive =
        " La tolerancia (en %) debe ser mayor que 0: pruebe con 0.0001.";
    const std::string notNumber = " La tolerancia no es un número válido.";
    // "1e-400" is too small for a double and counts as 0, so it is refused as not positive, while
    // "nan" is refused as not a number. "0,0" is 0 with a decimal comma.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"0", notPositive},   {"-1", notPositive},
        {"0,0", notPositive}, {"1e-400", notPositive},
        {"nan", notNumber},   {"abc", notNumber},
        {"1e-3x", notNumber}, {"", " Escriba la tolerancia (en %)."},
    };
    for (RootMethod method : kRootMethodButtons)
        for (const auto& [tolerance, line] : cases) {
            SCOPED_TRACE(tolerance);
            // x^2-2 changes sign between 1 and 2, so the limits give no cause for refusal. The
            // single expected line means that no title, header or rule was written.
            const RecordingSink sink = Solve(method, "x^2-2", 1, 2, tolerance);
            EXPECT_EQ(sink.lines, std::vector<std::string>{line});
            EXPECT_EQ(sink.rootText, "");
        }
}

TEST(SolveFailure, EachRunStartsFromACleanStatus) {
    // Equal limits evaluate nothing, so a status left by an earlier evaluation would show.
    const TypedFunction function = Compile("x-1");
    // The evaluation status is a global that outlives a run; setting it by hand mimics an earlier
    // evaluation that failed.
    EvalStatus = EvalResult::Undefined;
    RecordingSink sink;
    // Both limits are 2, so the run has to end on the equal-limits line after title, header and
    // rule, four lines in all, and not on lines about a failed evaluation.
    SolveEquation(RootMethod::Bisection, true, function.f.get(), function.newtonDerivative.get(), 2,
                  2, "1", sink);
    EXPECT_EQ(sink.lines.back(), "Los límites no pueden ser los mismos");
    EXPECT_EQ(sink.lines.size(), 4u);
}
