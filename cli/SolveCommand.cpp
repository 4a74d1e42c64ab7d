// resolver: one root-finding run, its report printed line by line.
#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/CompileFunction.h"
#include "cli/MethodName.h"
#include "cli/OutputFormat.h"
#include "methods/ReportSink.h"
#include "methods/RootFinding.h"
#include "print/LatexPreamble.h"
#include "print/ReportTable.h"
#include "print/TableText.h"

#include <ostream>

namespace {

class StreamSink : public ReportSink {
  public:
    explicit StreamSink(std::ostream& out) : out_(out) {}

    void ClearLines() override {}
    void SetTabStops(const std::vector<int>&) override {}
    void AddLine(const std::string& text) override { out_ << text << '\n'; }
    void SetRootText(const std::string& text) override { rootText = text; }

    std::string rootText;

  private:
    std::ostream& out_;
};

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// The report as a handout. CSV carries the table alone, every digit of it, so that a
// spreadsheet reads it as it is; how the run ended goes to standard error. LaTeX and Markdown
// are for worksheets: the title, the table with the digits the report shows, and the verdict.
void WriteReportHandout(OutputFormat format, const ReportTable& report, std::ostream& out,
                        std::ostream& err) {
    const bool hasTable = !report.columns.empty();
    if (format == OutputFormat::Csv) {
        if (hasTable)
            out << TableCsv(IterationTable(report, ReportNumbers::Full));
        err << JoinedLines(report.closingLines);
        return;
    }
    const TextTable table = IterationTable(report, ReportNumbers::AsShown);
    if (format == OutputFormat::Latex) {
        std::vector<std::string> closing;
        for (const std::string& line : report.closingLines)
            closing.push_back(LatexEscaped(line));
        if (hasTable)
            out << LatexPackagesComment(true, false) << LatexEscaped(report.title) << "\n\n"
                << TableLatex(table) << '\n';
        out << JoinedLines(closing);
        return;
    }
    if (hasTable)
        out << report.title << "\n\n" << TableMarkdown(table) << '\n';
    out << JoinedLines(report.closingLines);
}

} // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Arguments parsed =
        ParseArguments(args, {"--metodo", "-a", "-b", "--tolerancia", "--formato"}, {});
    const OutputFormat format = FormatOption(parsed, {OutputFormat::Text, OutputFormat::Csv,
                                                      OutputFormat::Latex, OutputFormat::Markdown});
    if (parsed.words.size() != 1)
        throw UsageError("resolver espera una sola FUNCION");
    const RootMethod method = RootMethodNamed(parsed.Value("--metodo", "newton"));
    const double a = ParseNumber(parsed.Value("-a", "0"), "-a");
    const double b = ParseNumber(parsed.Value("-b", "0"), "-b");
    const std::string tolerance = parsed.Value("--tolerancia", "0.000001");

    ExprTree f;
    ExprTree fPrime;
    const bool valid = CompileFunction(parsed.words[0], f) == 0;
    // Only Newton-Raphson reads the derivative; the other methods need not pay for it.
    if (valid && method == RootMethod::NewtonRaphson)
        fPrime = SimplifiedDerivative(*f, true);
    if (format == OutputFormat::Text) {
        StreamSink sink(out);
        SolveEquation(method, valid, f.get(), fPrime.get(), a, b, tolerance, sink);
        return sink.rootText.empty() ? 1 : 0;
    }
    ReportTable report;
    SolveEquation(method, valid, f.get(), fPrime.get(), a, b, tolerance, report);
    WriteReportHandout(format, report, out, err);
    return report.rootText.empty() ? 1 : 0;
}
