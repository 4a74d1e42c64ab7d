// resolver's and ajustar's PDF worksheets, drawn in the program that links Qt. quentar-cli has
// checked the format's options; the run is made again here from the same words, and ajustar's
// points read from the same input.
#include "cli/PlotCommand.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/CompileFunction.h"
#include "cli/FitInput.h"
#include "cli/MethodName.h"
#include "cli/OffscreenQt.h"
#include "cli/Sheets.h"
#include "expr/Program.h"
#include "methods/FitMethods.h"
#include "methods/IterationOverlay.h"
#include "methods/RootFinding.h"
#include "print/OutputTarget.h"
#include "print/WorksheetContent.h"
#include "print/WorksheetPdf.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// Evaluations a sample may cost, and the samples a curve of the worksheet's plot wants: two a
// column of its 800-pixel picture.
constexpr std::size_t kEvaluationsPerSample = 5;
constexpr std::size_t kWantedSamples = 1600;

// Samples within the evaluation budget; a function too large for even a few is drawn with few.
int Samples(std::size_t nodes) {
    const std::size_t affordable =
        kMaxEvaluations / (kEvaluationsPerSample * std::max<std::size_t>(nodes, 1));
    return static_cast<int>(std::clamp<std::size_t>(affordable, 2, kWantedSamples));
}

int SaveWithQt(const std::string& path, const HandoutSheet& sheet, const HandoutPlot& plot,
               std::ostream& err) {
    const OffscreenQt qt;
    const SaveOutcome outcome = SaveWorksheetPdf(path, sheet, plot);
    if (outcome.saved)
        return 0;
    err << "quentar-cli: no se pudo guardar " << Quoted(path) << ": " << outcome.reason << '\n';
    return 1;
}

// The file of -o, or why it may not be written, said before anything is computed.
bool Writable(const std::string& path, std::ostream& err) {
    const OutputTarget target = CheckOutputTarget(path);
    if (target.refusal.empty())
        return true;
    err << "quentar-cli: no se pudo guardar " << Quoted(path) << ": " << target.refusal << '\n';
    return false;
}

int SolveWorksheet(const std::vector<std::string>& args, std::ostream& err) {
    const Arguments parsed =
        ParseArguments(args, {"--metodo", "-a", "-b", "--tolerancia", "--formato", "-o"},
                       {"--pasos", "--documento", kRadiansFlag});
    const AngleUnit unit = AngleUnitOption(parsed);
    const std::string path = parsed.Value("-o", "");
    if (parsed.words.size() != 1)
        throw UsageError("resolver espera una sola FUNCION");
    const RootMethod method = RootMethodNamed(parsed.Value("--metodo", "newton"));
    const double a = ParseNumber(parsed.Value("-a", "0"), "-a");
    const double b = ParseNumber(parsed.Value("-b", "0"), "-b");
    if (!Writable(path, err))
        return 1;
    ExprTree f;
    if (CompileFunction(parsed.words[0], f) != 0) {
        err << "quentar-cli: " << FunctionRefusal(parsed.words[0]) << '\n';
        return 1;
    }
    // Newton-Raphson needs f'; for the other methods it is only shown, when it can be built.
    ExprTree fPrime;
    try {
        fPrime = SimplifiedDerivative(*f, unit);
    } catch (const TooLarge&) {
        if (method == RootMethod::NewtonRaphson)
            throw;
    }
    const Program fProgram(*f, unit);
    const Program fPrimeProgram = fPrime ? Program(*fPrime, unit) : Program();
    ReportTable report;
    SolveEquation(method, true, &fProgram, fPrime ? &fPrimeProgram : nullptr, a, b,
                  parsed.Value("--tolerancia", "0.000001"), report);

    HandoutPlot plot;
    plot.x = {-10, 10};
    plot.samples = Samples(CountNodes(*f) + (fPrime ? CountNodes(*fPrime) : 0));
    plot.curves.push_back({&fProgram, kHandoutRed, "f(x)"});
    if (fPrime)
        plot.curves.push_back({&fPrimeProgram, kHandoutBlue, "f'(x)"});
    HandoutIterations& iterations = plot.iterations;
    iterations.f = FunctionOf(&fProgram);
    // One-point methods start from a alone, as the run reads them.
    const double bRead = ReadsSecondLimit(method) ? b : a;
    iterations.overlay = BuildIterationOverlay(method, a, bRead, report.rows, iterations.f);
    iterations.chosenRow = iterations.overlay.rowCount - 1;
    iterations.label = report.title;
    if (!iterations.Empty())
        plot.x = ConstructionRange(iterations.overlay, a, bRead);

    const HandoutSheet sheet = SolveSheet(report, f.get(), fPrime.get(), method, parsed, unit);
    const int saved = SaveWithQt(path, sheet, plot, err);
    if (saved != 0)
        return saved;
    return report.rootText.empty() ? 1 : 0;
}

// The points' x range with a margin, so that the first and last points stand inside the box.
PlotRange PointsRange(const DataMatrix& data) {
    double low = INFINITY;
    double high = -INFINITY;
    for (int row = 0; row < data.rows; ++row) {
        const double x = data.Get(0, row);
        if (std::isfinite(x)) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
    }
    if (!(low <= high))
        return {-10, 10};
    const double margin = high > low ? (high - low) / 10 : std::max(1.0, std::fabs(low) / 10);
    return {low - margin, high + margin};
}

int FitWorksheet(const std::vector<std::string>& args, std::istream& in, std::ostream& err) {
    const Arguments parsed = ParseArguments(args, {"--metodo", "--grado", "--formato", "-o"}, {});
    const std::string path = parsed.Value("-o", "");
    FitState state;
    ReadFitOptions(parsed, state);
    if (!Writable(path, err))
        return 1;
    const std::optional<TableRun> fitted = FitInputPoints(state, in, err);
    if (!fitted)
        return 1;
    const TableRun& run = *fitted;
    if (!run.functionChanged) {
        err << "quentar-cli: " << run.Message() << '\n';
        return 1;
    }
    HandoutPlot plot;
    plot.x = PointsRange(state.m_data);
    plot.curves.push_back({&state.m_program, kHandoutRed, "p(x)"});
    for (int row = 0; row < state.m_data.rows; ++row)
        plot.points.push_back({state.m_data.Get(0, row), state.m_data.Get(1, row)});
    plot.pointsLabel = "puntos";
    return SaveWithQt(path, FitSheet(state, run.summary), plot, err);
}

} // namespace

int DrawWorksheetCommand(const std::string& command, const std::vector<std::string>& args,
                         std::istream& in, std::ostream& err) {
    if (command == "resolver")
        return SolveWorksheet(args, err);
    if (command == "ajustar")
        return FitWorksheet(args, in, err);
    throw UsageError("orden desconocida: " + Quoted(command));
}
