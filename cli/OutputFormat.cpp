/*
 * Looks --formato up among the formats the calling command allows, so one that another command
 * takes is as unknown here as a misspelt name.
 */
#include "cli/OutputFormat.h"

namespace {

const char* NameOf(OutputFormat format) {
    switch (format) {
    case OutputFormat::Text:
        return "texto";
    case OutputFormat::Csv:
        return "csv";
    case OutputFormat::Latex:
        return "latex";
    case OutputFormat::Pdf:
        return "pdf";
    default:
        return "markdown";
    }
}

} // namespace

OutputFormat FormatOption(const Arguments& parsed, const std::vector<OutputFormat>& allowed) {
    const std::string name = parsed.Value("--formato", "texto");
    std::string names;
    for (OutputFormat format : allowed) {
        if (name == NameOf(format))
            return format;
        // Gathers the names passed over for the error: Text and Latex give "texto|latex".
        names += (names.empty() ? "" : "|") + std::string(NameOf(format));
    }
    throw UsageError("formato desconocido: " + Quoted(name) + " (se espera " + names + ")");
}
