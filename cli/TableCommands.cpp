// ajustar and matriz: the curve-fitting window's methods on a table read from the input.
#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/CsvOption.h"
#include "cli/FitInput.h"
#include "cli/MethodName.h"
#include "cli/Sheets.h"
#include "cli/TableHandouts.h"
#include "cli/TableInput.h"
#include "methods/FitMethods.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <utility>

namespace {

// The lookup uses MethodKey's form of the name, so the map's keys must be written in that form.
// The error quotes the name as it was typed.
TableMethod MethodOf(const std::map<std::string, TableMethod>& methods, const std::string& name) {
    const auto found = methods.find(MethodKey(name));
    if (found == methods.end())
        throw UsageError("método desconocido: " + Quoted(name));
    return found->second;
}

OutputFormat HandoutFormat(const Arguments& parsed) {
    return FormatOption(parsed, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Latex});
}

} // namespace

int RunFitCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    const Arguments parsed = ParseArguments(
        args, {"--metodo", "--grado", "--formato", "--separador", "-o"}, {"--documento"});
    const OutputFormat format = FormatOption(
        parsed, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Latex, OutputFormat::Pdf});
    const CsvConvention convention = CsvOption(parsed, format);
    // Has to come before the PDF branch: the drawing program reads -o with an empty default and
    // does not itself ask whether it was given.
    const bool document = CheckSheetOptions(parsed, format);
    // The PDF worksheet is drawn by the program that links Qt, which reads the points itself.
    if (format == OutputFormat::Pdf)
        return RunWorksheetCommand("ajustar", args, out, err);
    FitState state;
    // Options are read before the points, so a bad one ends the command without waiting for
    // standard input.
    ReadFitOptions(parsed, state);
    const std::optional<TableRun> fitted = FitInputPoints(state, in, err);
    if (!fitted)
        return 1;
    const TableRun& run = *fitted;
    // Comes before the functionChanged test, so a run can print its polynomial here and still end
    // with a message and status 1.
    if (run.fitted && !run.fitted->text.empty() && format == OutputFormat::Text)
        out << FittedTextOnPaper(state, run) << '\n';
    // Stops ahead of the handouts: a run that set no function writes no CSV or LaTeX at all, only
    // the message.
    if (!run.functionChanged) {
        err << "quentar-cli: " << run.Message() << '\n';
        return 1;
    }
    // The document is tested first because its format is Latex too; in the other order --documento
    // would get the bare table and formula.
    if (document)
        out << FitLatexDocument(state, run);
    else if (format != OutputFormat::Text)
        WriteFitHandout(format, convention, state, run, out, err);
    return 0;
}

namespace {

// The grid as the method leaves it, a cell never written shown empty.
void WriteGridText(const TableRun& run, std::ostream& out) {
    // Rows and columns count from 1, up to the furthest cell written. The tab goes before each
    // cell but the first, so a row whose middle cell was never written prints as "1", two tabs,
    // "3" and keeps its columns aligned.
    const WrittenGrid grid = GridOf(run);
    for (int r = 1; r <= grid.rows; ++r) {
        for (int c = 1; c <= grid.cols; ++c) {
            const std::string* text = grid.Find(r, c);
            out << (c > 1 ? "\t" : "") << (text ? *text : std::string());
        }
        out << '\n';
    }
}

} // namespace

// Usage errors are thrown before the input is touched. Status 0 means the method finished without
// complaint; an empty table, a refusal or a singular matrix gives 1.
int RunMatrixCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    const Arguments parsed = ParseArguments(args, {"--metodo", "--formato", "--separador"}, {});
    const OutputFormat format = HandoutFormat(parsed);
    const CsvConvention convention = CsvOption(parsed, format);
    if (!parsed.words.empty())
        throw UsageError("matriz lee la tabla de la entrada y no lleva más argumentos");
    if (!parsed.Has("--metodo"))
        throw UsageError("matriz necesita --metodo reescribir|gauss|gauss-jordan|inversa");
    FitState state;
    state.m_method = MethodOf({{"reescribir", TableMethod::RewriteTable},
                               {"gauss", TableMethod::GaussElimination},
                               {"gauss-jordan", TableMethod::GaussJordan},
                               {"inversa", TableMethod::MatrixInverse}},
                              parsed.Value("--metodo", ""));
    // The width returned is not needed, since the output's extent comes from the cells the method
    // writes. Empty input passes quietly and is caught below, when the run has written no cells.
    ReadTable(in, state.m_data);
    const TableRun run = RunTableMethod(state);
    // Asked before the plain empty test, so that a method with a reason of its own gives that
    // reason and not the general one about an empty table.
    if (run.cells.empty() && run.Beeps()) {
        err << "quentar-cli: " << run.Message() << '\n';
        return 1;
    }
    if (run.cells.empty()) {
        err << "quentar-cli: la tabla está vacía\n";
        return 1;
    }
    // Written before the last Beeps() test: a singular matrix still puts its table on the output,
    // and only the message and status 1 tell it from a full result.
    if (format != OutputFormat::Text)
        WriteMatrixHandout(format, convention, state, run, out);
    else
        WriteGridText(run, out);
    // A singular matrix: the table is what the method left, but no solution or inverse.
    if (run.Beeps()) {
        err << "quentar-cli: " << run.Message() << '\n';
        return 1;
    }
    return 0;
}
