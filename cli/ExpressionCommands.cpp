// derivar and evaluar: the engine on one function text.
#include "cli/Commands.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/CompileFunction.h"
#include "cli/OutputFormat.h"
#include "expr/Evaluator.h"
#include "print/FormulaLatex.h"
#include "print/FormulaText.h"
#include "print/LatexPreamble.h"
#include "print/TableText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace {

// On true, f holds a tree the caller may dereference; on false the refusal is already on err and
// the caller only has to return 1.
bool CompileOrReport(const std::string& text, ExprTree& f, std::ostream& err) {
    if (CompileFunction(text, f) == 0)
        return true;
    err << "quentar-cli: " << FunctionRefusal(text) << '\n';
    return false;
}

// An overflow (e^1000) or a value with no meaning (inf - inf) is computed without the engine
// calling it undefined; the student is told it is no number rather than "ok".
const char* StatusName(EvalResult status, double value) {
    switch (status) {
    case EvalResult::Ok:
        return std::isfinite(value) ? "ok" : "no es un número finito";
    case EvalResult::Imaginary:
        return "imaginaria";
    default:
        return "indefinida";
    }
}

// "%.17g", without the locale.
std::string Digits17(double value) {
    // Seventeen significant digits let a double be read back to the same value: 0.1 gives
    // 0.10000000000000001. The longest such text has about 24 characters, so it fits in 64 and the
    // error code is not looked at.
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general, 17);
    // to_chars writes no closing zero, so the end of the text comes from result.ptr.
    return std::string(text.data(), result.ptr);
}

} // namespace

int RunDeriveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = ParseArguments(args, {"--formato"}, {kRadiansFlag});
    const OutputFormat format = FormatOption(parsed, {OutputFormat::Text, OutputFormat::Latex});
    if (parsed.words.size() != 1)
        throw UsageError("derivar espera una sola FUNCION");
    const AngleUnit unit = AngleUnitOption(parsed);
    ExprTree f;
    if (!CompileOrReport(parsed.words[0], f, err))
        return 1;
    const ExprTree derivative = SimplifiedDerivative(*f, unit);
    // The unit follows the formulas, for a function whose derivative depends on it.
    const std::string unitLine = AngleUnitLine(*f, unit);
    if (format == OutputFormat::Latex) {
        out << LatexPackagesComment(false, true);
        out << "\\[ f(x) = " << FormulaLatex(*f) << " \\]\n";
        out << "\\[ f'(x) = " << FormulaLatex(*derivative) << " \\]\n";
        // The unit line is prose outside the formulas, so it is escaped for LaTeX where the
        // formulas are not.
        if (!unitLine.empty())
            out << LatexEscaped(unitLine) << '\n';
        return 0;
    }
    out << "f(x) = " << FormulaText(*f) << '\n';
    out << "f'(x) = " << FormulaText(*derivative) << '\n';
    if (!unitLine.empty())
        out << unitLine << '\n';
    return 0;
}

int RunEvaluateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = ParseArguments(args, {}, {"--derivada", kRadiansFlag});
    const AngleUnit unit = AngleUnitOption(parsed);
    if (parsed.words.size() < 2)
        throw UsageError("evaluar espera FUNCION y al menos un X");
    std::vector<double> xs;
    // Word 0 is the function, so xs[i] comes from words[i + 1]. All the numbers are parsed before
    // the first result is written.
    for (std::size_t i = 1; i < parsed.words.size(); ++i)
        xs.push_back(ParseNumber(parsed.words[i], "X"));
    ExprTree f;
    if (!CompileOrReport(parsed.words[0], f, err))
        return 1;
    // Without --derivada this stays null and the reference below falls back to f. Both trees live
    // until the end of the command, so the reference holds through the loop.
    const ExprTree derivative =
        parsed.flags.count("--derivada") ? SimplifiedDerivative(*f, unit) : ExprTree();
    const ExprNode& tree = derivative ? *derivative : *f;
    // The cost is the nodes of the tree really evaluated, the derivative's if asked for, times the
    // number of X: 50 nodes at 200 values count as 10000. The check comes before the loop, so a
    // refused job writes no partial results.
    const std::size_t nodes = CountNodes(tree);
    if (nodes * xs.size() > kMaxEvaluations)
        throw TooLarge("demasiadas evaluaciones: " + std::to_string(xs.size()) +
                       " valores de X por una función de " + std::to_string(nodes) +
                       " nodos (el máximo es " + std::to_string(kMaxEvaluations) +
                       " nodos evaluados)");
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // EvalStatus is shared state that tells about the latest evaluation, so the call has its
        // own statement and the status is read right after it, before the next X.
        const double value = EvaluateAt(tree, xs[i], unit);
        // X is echoed as it was typed, not as the parsed number. A value without meaning still
        // gets its line, and the exit status stays 0.
        out << parsed.words[i + 1] << '\t' << Digits17(value) << '\t'
            << StatusName(EvalStatus, value) << '\n';
    }
    return 0;
}
