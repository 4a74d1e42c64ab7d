// resolver: one root-finding run, its report printed line by line.
#include "cli/Commands.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "cli/CompileFunction.h"
#include "cli/CsvOption.h"
#include "cli/MethodName.h"
#include "cli/OutputFormat.h"
#include "cli/Sheets.h"
#include "expr/Program.h"
#include "methods/IterationOverlay.h"
#include "methods/ReportSink.h"
#include "methods/RootFinding.h"
#include "methods/WorkedStep.h"
#include "print/LatexDocument.h"
#include "print/LatexPreamble.h"
#include "print/NumberOnPaper.h"
#include "print/ReportTable.h"
#include "print/RunContext.h"
#include "print/StepLatex.h"
#include "print/TableText.h"

#include <cmath>
#include <optional>
#include <ostream>

namespace {

// What --pasos needs to work each row's step out: the run as it was started, and f and f' as
// the run evaluated them.
struct StepContext {
    RootMethod method;
    double a = 0;
    double b = 0;
    FunctionOfX f;
    FunctionOfX fPrime;

    std::string Line(const std::vector<ReportRow>& rows, std::size_t row) const {
        return WorkedStepLine(method, a, b, rows, row, f, fPrime);
    }
};

// With steps, each row is followed by its worked step, indented to the estimate's column. The
// unit line, when there is one, follows the method's title: a run sets its tab stops just
// before it writes that title, and a refused run writes neither.
class StreamSink : public ReportSink {
  public:
    StreamSink(std::ostream& out, const StepContext* steps, std::string unitLine)
        : out_(out), steps_(steps), unitLine_(std::move(unitLine)) {}

    void ClearLines() override {}
    void SetTabStops(const std::vector<int>&) override { unitPending_ = !unitLine_.empty(); }
    void AddLine(const std::string& text) override {
        out_ << text << '\n';
        if (unitPending_)
            out_ << unitLine_ << '\n';
        unitPending_ = false;
    }
    void SetRootText(const std::string& text) override { rootText = text; }
    void AddRow(const ReportRow& row) override {
        AddLine(row.line);
        if (steps_ == nullptr)
            return;
        rows_.push_back(row);
        const std::string step = steps_->Line(rows_, rows_.size() - 1);
        if (!step.empty())
            AddLine("\t" + step);
    }

    std::string rootText;

  private:
    std::ostream& out_;
    const StepContext* steps_;
    std::string unitLine_;
    bool unitPending_ = false;
    std::vector<ReportRow> rows_;
};

// A value of the CSV's step columns: every digit, nothing where it is not finite.
std::string FullCell(double value) {
    return std::isfinite(value) ? NumberInFull(value) : std::string();
}

// The table with the columns f(xi), f'(xi) and the worked step added to each row.
TextTable WithSteps(TextTable table, const ReportTable& report, const StepContext& steps,
                    bool fullNumbers) {
    table.header.insert(table.header.end(), {"f(xi)", "f'(xi)", "paso"});
    for (std::size_t r = 0; r < table.rows.size() && r < report.rows.size(); ++r) {
        const double x = report.rows[r].values.empty() ? NAN : report.rows[r].values[0];
        const double fx = steps.f(x);
        const double dfx = steps.fPrime(x);
        std::vector<std::string>& cells = table.rows[r];
        if (fullNumbers) {
            cells.push_back(FullCell(fx));
            cells.push_back(FullCell(dfx));
        } else {
            cells.push_back(std::isfinite(fx) ? StepNumber(fx) : std::string());
            cells.push_back(std::isfinite(dfx) ? StepNumber(dfx) : std::string());
        }
        cells.push_back(steps.Line(report.rows, r));
    }
    return table;
}

// The worked steps under a worksheet's table, one paragraph each, its row's number first.
std::string LatexSteps(const ReportTable& report, const StepContext& steps) {
    std::string text;
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
        const std::string step = steps.Line(report.rows, r);
        if (!step.empty())
            text += std::to_string(report.rows[r].iteration) + ": " + StepLatex(step) + "\n\n";
    }
    return text;
}

std::string MarkdownSteps(const ReportTable& report, const StepContext& steps) {
    std::string text;
    for (std::size_t r = 0; r < report.rows.size(); ++r) {
        const std::string step = steps.Line(report.rows, r);
        if (!step.empty())
            text += "- " + std::to_string(report.rows[r].iteration) + ": " + step + "\n";
    }
    return text.empty() ? text : text + "\n";
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Context lines in a Markdown list, each kept from reading as markup.
std::string MarkdownContext(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "- ";
        for (char c : line) {
            if (c == '*' || c == '_' || c == '`' || c == '\\' || c == '[' || c == ']' || c == '<' ||
                c == '^')
                text += '\\';
            text += c;
        }
        text += '\n';
    }
    return text + '\n';
}

// The report as a handout: the run that made it first (CSV comment lines, a LaTeX comment, a
// Markdown list), then the table and the verdict. CSV carries the table with every digit, so
// that a spreadsheet reads it as it is, in the convention asked for; the verdict closes it as a
// comment and goes to standard error too. LaTeX and Markdown are for worksheets: the title, the
// table with the digits the report shows, rounded, and the verdict. With steps, CSV adds the
// columns f(xi), f'(xi) and the step to the table; LaTeX and Markdown write the steps under it.
// A function with sen, cos or tan states its angle unit: a CSV comment, a line under the title.
void WriteReportHandout(OutputFormat format, CsvConvention convention, const RunParameters& run,
                        const ReportTable& report, const StepContext* steps,
                        const std::string& unitLine, std::ostream& out, std::ostream& err) {
    const std::string unitParagraph = unitLine.empty() ? unitLine : unitLine + "\n\n";
    const bool hasTable = !report.columns.empty();
    const std::vector<std::string> context = RunContextLines(run);
    if (format == OutputFormat::Csv) {
        std::vector<std::string> csvContext = context;
        if (!unitLine.empty())
            csvContext.push_back(unitLine);
        out << CsvComments(csvContext, convention);
        if (hasTable) {
            TextTable table = IterationTable(report, ReportNumbers::Full);
            if (steps != nullptr)
                table = WithSteps(std::move(table), report, *steps, true);
            out << TableCsv(table, convention);
        }
        out << CsvComments(report.closingLines, convention);
        err << JoinedLines(report.closingLines);
        return;
    }
    const TextTable table = IterationTable(report, ReportNumbers::OnPaper);
    if (format == OutputFormat::Latex) {
        std::vector<std::string> closing;
        for (const std::string& line : report.closingLines)
            closing.push_back(LatexEscaped(line));
        if (hasTable) {
            out << LatexPackagesComment(true, false) << PrefixedLines(context, "% ")
                << LatexEscaped(report.title) << "\n\n"
                << LatexEscaped(unitParagraph) << TableLatex(table) << '\n';
            if (steps != nullptr)
                out << LatexSteps(report, *steps);
        } else {
            out << PrefixedLines(context, "% ");
        }
        out << JoinedLines(closing);
        return;
    }
    out << MarkdownContext(context);
    if (hasTable) {
        out << report.title << "\n\n" << unitParagraph << TableMarkdown(table) << '\n';
        if (steps != nullptr)
            out << MarkdownSteps(report, *steps);
    }
    out << JoinedLines(report.closingLines);
}

} // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Arguments parsed = ParseArguments(
        args, {"--metodo", "-a", "-b", "--tolerancia", "--formato", "--separador", "-o"},
        {"--pasos", "--documento", kRadiansFlag});
    const AngleUnit unit = AngleUnitOption(parsed);
    const OutputFormat format =
        FormatOption(parsed, {OutputFormat::Text, OutputFormat::Csv, OutputFormat::Latex,
                              OutputFormat::Markdown, OutputFormat::Pdf});
    const CsvConvention convention = CsvOption(parsed, format);
    const bool document = CheckSheetOptions(parsed, format);
    // The PDF worksheet is drawn by the program that links Qt.
    if (format == OutputFormat::Pdf)
        return RunWorksheetCommand("resolver", args, out, err);
    if (parsed.words.size() != 1)
        throw UsageError("resolver espera una sola FUNCION");
    const RootMethod method = RootMethodNamed(parsed.Value("--metodo", "newton"));
    const double a = ParseNumber(parsed.Value("-a", "0"), "-a");
    const double b = ParseNumber(parsed.Value("-b", "0"), "-b");
    const std::string tolerance = parsed.Value("--tolerancia", "0.000001");

    ExprTree f;
    ExprTree fPrime;
    const bool valid = CompileFunction(parsed.words[0], f) == 0;
    const bool withSteps = parsed.flags.count("--pasos") > 0;
    // Only Newton-Raphson reads the derivative, and the steps' f'(xi); the other methods need not
    // pay for it. A derivative too large to build leaves another method's f'(xi) column empty
    // rather than refusing a run that needs no derivative.
    if (valid && method == RootMethod::NewtonRaphson) {
        fPrime = SimplifiedDerivative(*f, unit);
    } else if (valid && (withSteps || document)) {
        try {
            fPrime = SimplifiedDerivative(*f, unit);
        } catch (const TooLarge&) {
            fPrime.reset();
        }
    }
    // The programs the run evaluates, compiled once for the run and its steps alike.
    const std::optional<Program> fProgram =
        valid ? std::optional<Program>(std::in_place, *f, unit) : std::nullopt;
    const std::optional<Program> fPrimeProgram =
        fPrime ? std::optional<Program>(std::in_place, *fPrime, unit) : std::nullopt;
    const std::string unitLine = valid ? AngleUnitLine(*f, unit) : std::string();
    const Program* fRun = fProgram ? &*fProgram : nullptr;
    const Program* fPrimeRun = fPrimeProgram ? &*fPrimeProgram : nullptr;
    const StepContext context{method, a, b, FunctionOf(fRun), FunctionOf(fPrimeRun)};
    const StepContext* steps = withSteps ? &context : nullptr;
    if (format == OutputFormat::Text) {
        StreamSink sink(out, steps, unitLine);
        SolveEquation(method, valid, fRun, fPrimeRun, a, b, tolerance, sink);
        return sink.rootText.empty() ? 1 : 0;
    }
    ReportTable report;
    SolveEquation(method, valid, fRun, fPrimeRun, a, b, tolerance, report);
    if (document) {
        out << LatexDocument(SolveSheet(report, f.get(), fPrime.get(), method, parsed, unit),
                             steps != nullptr ? LatexSteps(report, *steps) : std::string());
    } else {
        const RunParameters run{parsed.words[0], parsed.Value("-a", "0"), parsed.Value("-b", "0"),
                                tolerance, method};
        WriteReportHandout(format, convention, run, report, steps, unitLine, out, err);
    }
    return report.rootText.empty() ? 1 : 0;
}
