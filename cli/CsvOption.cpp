/*
 * Turns --separador into a CSV convention; the format is checked before the value, so with another
 * format even a known separator is refused, and commas are the result without the option.
 */
#include "cli/CsvOption.h"

CsvConvention CsvOption(const Arguments& parsed, OutputFormat format) {
    if (!parsed.Has("--separador"))
        return CsvConvention::CommaPoint;
    if (format != OutputFormat::Csv)
        throw UsageError("--separador solo vale con --formato csv");
    const std::string separator = parsed.Value("--separador", ",");
    if (separator == ",")
        return CsvConvention::CommaPoint;
    if (separator == ";")
        return CsvConvention::SemicolonComma;
    throw UsageError("separador desconocido: " + Quoted(separator) +
                     " (se espera \",\" o \";\", este con coma decimal)");
}
