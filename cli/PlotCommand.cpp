// graficar: the plot of a function drawn for print, saved as SVG or PNG, with a root-finding
// run's picture over it when a method is given. The one command that needs Qt: it runs in a program
// of its own (PlotMain.cpp) and starts Qt's offscreen platform itself, so the other commands never
// load Qt.
#include "cli/PlotCommand.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/CompileFunction.h"
#include "cli/MethodName.h"
#include "cli/OffscreenQt.h"
#include "expr/Program.h"
#include "methods/IterationOverlay.h"
#include "methods/RootFinding.h"
#include "print/FormulaText.h"
#include "print/HandoutPlot.h"
#include "print/OutputTarget.h"
#include "print/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kMinSide = 200;
constexpr int kMaxSide = 4000;
// Evaluations a sample may cost: itself and the halvings toward poles.
constexpr std::size_t kEvaluationsPerSample = 5;
// Fewer samples than this would no longer show a curve.
constexpr std::size_t kFewestSamples = 100;

int Side(const Arguments& parsed, const std::string& option, int fallback) {
    if (!parsed.Has(option))
        return fallback;
    const int pixels = ParseInteger(parsed.Value(option, ""), option);
    if (pixels < kMinSide || pixels > kMaxSide)
        throw UsageError(option + " debe estar entre " + std::to_string(kMinSide) + " y " +
                         std::to_string(kMaxSide) + " píxeles");
    return pixels;
}

// Samples per curve within the evaluation budget: two a pixel column, fewer for a function so
// large that two a column would cost too much.
int SamplesWithinBudget(std::size_t nodes, int width) {
    const std::size_t wanted = 2 * static_cast<std::size_t>(width);
    const std::size_t affordable =
        kMaxEvaluations / (kEvaluationsPerSample * std::max<std::size_t>(nodes, 1));
    if (affordable < kFewestSamples)
        throw TooLarge("la función es demasiado grande para graficarla (" + std::to_string(nodes) +
                       " nodos)");
    return static_cast<int>(std::min(wanted, affordable));
}

// What --metodo, -a, -b and --tolerancia ask for.
struct RunRequest {
    RootMethod method = RootMethod::NewtonRaphson;
    double a = 0;
    double b = 0;
    std::string tolerance;
};

std::optional<RunRequest> RunRequestOf(const Arguments& parsed) {
    if (!parsed.Has("--metodo")) {
        for (const char* option : {"-a", "-b", "--tolerancia"})
            if (parsed.Has(option))
                throw UsageError(std::string(option) + " solo tiene sentido con --metodo");
        return std::nullopt;
    }
    RunRequest run;
    run.method = RootMethodNamed(parsed.Value("--metodo", ""));
    const bool twoLimits = ReadsSecondLimit(run.method);
    if (!parsed.Has("-a") || (twoLimits && !parsed.Has("-b")))
        throw UsageError("--metodo " + parsed.Value("--metodo", "") +
                         (twoLimits ? " necesita -a A y -b B" : " necesita -a A"));
    run.a = ParseNumber(parsed.Value("-a", ""), "-a");
    // One-point methods start from a alone; b is read as the run reads it.
    run.b = twoLimits ? ParseNumber(parsed.Value("-b", ""), "-b") : run.a;
    run.tolerance = parsed.Value("--tolerancia", "0.000001");
    return run;
}

// The run on f, its report kept whole for its rows and its verdict.
ReportTable RunMethod(const RunRequest& run, const ExprNode& f, AngleUnit unit) {
    const ExprTree fPrime =
        run.method == RootMethod::NewtonRaphson ? SimplifiedDerivative(f, unit) : ExprTree();
    ReportTable report;
    SolveEquation(run.method, true, &f, fPrime.get(), run.a, run.b, run.tolerance, report, unit);
    return report;
}

std::string JoinedWithSpaces(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

} // namespace

int DrawPlotCommand(const std::vector<std::string>& args, std::ostream& err) {
    const Arguments parsed = ParseArguments(
        args,
        {"--desde", "--hasta", "--ancho", "--alto", "-o", "--metodo", "-a", "-b", "--tolerancia"},
        {"--derivada", kRadiansFlag});
    if (parsed.words.size() != 1)
        throw UsageError("graficar espera una sola FUNCION");
    const AngleUnit unit = AngleUnitOption(parsed);
    if (!parsed.Has("-o"))
        throw UsageError("graficar necesita -o ARCHIVO (.svg o .png)");
    const std::string path = parsed.Value("-o", "");
    // A place that may not be written is said before anything is drawn.
    const OutputTarget target = CheckOutputTarget(path);
    if (!target.refusal.empty()) {
        err << "quentar-cli: no se pudo guardar " << Quoted(path) << ": " << target.refusal << '\n';
        return 1;
    }
    if (PlotFileKindOf(path) == PlotFileKind::Unknown)
        throw UsageError("el archivo de -o debe terminar en .svg o .png: " + Quoted(path));
    const std::optional<RunRequest> run = RunRequestOf(parsed);
    // With a run and no range asked for, the view follows the run's construction.
    const bool viewFollowsRun = run && !parsed.Has("--desde") && !parsed.Has("--hasta");
    const double from = ParseNumber(parsed.Value("--desde", "-10"), "--desde");
    const double to = ParseNumber(parsed.Value("--hasta", "10"), "--hasta");
    if (!viewFollowsRun && !(from < to))
        throw UsageError("--desde debe ser menor que --hasta");
    if (!viewFollowsRun && !std::isfinite(to - from))
        throw UsageError("el rango es demasiado ancho: de --desde a --hasta hay más de 1.8e308, el "
                         "mayor número");
    const int width = Side(parsed, "--ancho", kDefaultWidth);
    const int height = Side(parsed, "--alto", kDefaultHeight);

    ExprTree f;
    if (CompileFunction(parsed.words[0], f) != 0) {
        err << "quentar-cli: " << FunctionRefusal(parsed.words[0]) << '\n';
        return 1;
    }
    const bool withDerivative = parsed.flags.count("--derivada") > 0;
    const ExprTree derivative = withDerivative ? SimplifiedDerivative(*f, unit) : ExprTree();
    const std::size_t nodes = CountNodes(*f) + (derivative ? CountNodes(*derivative) : 0);

    HandoutPlot plot;
    plot.x = {from, to};
    plot.samples = SamplesWithinBudget(nodes, width);
    const Program fProgram(*f, unit);
    // The legend of f states the unit, for a function whose curve depends on it.
    const std::string unitLine = AngleUnitLine(*f, unit);
    plot.curves.push_back(
        {&fProgram, kHandoutRed,
         "f(x) = " + FormulaText(*f) + (unitLine.empty() ? "" : "  ") + unitLine});
    const Program derivativeProgram = derivative ? Program(*derivative, unit) : Program();
    if (derivative)
        plot.curves.push_back(
            {&derivativeProgram, kHandoutBlue, "f'(x) = " + FormulaText(*derivative)});

    ReportTable report;
    if (run) {
        report = RunMethod(*run, *f, unit);
        // A run that fails draws the rows it has, as the window does.
        HandoutIterations& iterations = plot.iterations;
        iterations.f = FunctionOf(&fProgram);
        iterations.overlay =
            BuildIterationOverlay(run->method, run->a, run->b, report.rows, iterations.f);
        iterations.chosenRow = iterations.overlay.rowCount - 1;
        iterations.label = report.title;
        if (viewFollowsRun)
            plot.x = ConstructionRange(iterations.overlay, run->a, run->b);
    }

    const OffscreenQt qt;
    const SaveOutcome outcome = SaveHandoutPlot(path, QSize(width, height), plot);
    if (!outcome.saved) {
        err << "quentar-cli: no se pudo guardar " << Quoted(path) << ": " << outcome.reason << '\n';
        return 1;
    }
    if (run && report.rootText.empty()) {
        err << "quentar-cli: " << JoinedWithSpaces(report.closingLines) << '\n';
        return 1;
    }
    return 0;
}
