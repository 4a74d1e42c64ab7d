#pragma once
// The --separador option of --formato csv: "," writes commas and decimal points (spreadsheets
// in English), ";" semicolons and decimal commas (spreadsheets in Spanish).

#include "cli/CommandLine.h"
#include "cli/OutputFormat.h"
#include "methods/CsvConvention.h"

// The convention --separador names, commas when it is not given. Another value, or the
// option with a format that is not CSV, is a UsageError.
CsvConvention CsvOption(const Arguments& parsed, OutputFormat format);
