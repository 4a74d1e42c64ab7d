/*
 * Refuses combinations of --documento, --formato and -o that do not go together, and hands a
 * finished root-finding run or fit to the builders of sheet content and LaTeX documents.
 */
#include "cli/Sheets.h"

#include "cli/MethodName.h"
#include "print/LatexDocument.h"
#include "print/WorksheetContent.h"

bool CheckSheetOptions(const Arguments& parsed, OutputFormat format) {
    const bool document = parsed.flags.count("--documento") > 0;
    if (document && format != OutputFormat::Latex)
        throw UsageError("--documento solo vale con --formato latex");
    if (format == OutputFormat::Pdf && !parsed.Has("-o"))
        throw UsageError("--formato pdf necesita -o ARCHIVO");
    if (format != OutputFormat::Pdf && parsed.Has("-o"))
        throw UsageError("-o solo vale con --formato pdf; los otros formatos van a la salida");
    return document;
}

HandoutSheet SolveSheet(const ReportTable& report, const ExprNode* f, const ExprNode* fPrime,
                        RootMethod method, const Arguments& parsed, AngleUnit unit) {
    // The values resolver reads when they are not given.
    const std::string b = parsed.Value("-b", "0");
    // The limits and tolerance go in as typed, so "-a 0.10" stays "0.10" on the sheet. The
    // defaults must match those the run itself uses, or the sheet would state other settings. A
    // null b marks a method that reads one limit.
    return RootFindingSheet(report, f, fPrime,
                            RunSettings(method, parsed.Value("-a", "0"),
                                        ReadsSecondLimit(method) ? &b : nullptr,
                                        parsed.Value("--tolerancia", "0.000001")),
                            unit);
}

std::string FitLatexDocument(const FitState& state, const TableRun& run) {
    return LatexDocument(FitSheet(state, run.summary));
}
