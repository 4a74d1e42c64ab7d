#pragma once
// The --formato option: how a command writes its result.

#include "cli/CommandLine.h"

#include <vector>

enum class OutputFormat { Text, Csv, Latex, Markdown, Pdf };

// The format named by --formato, "texto" when it is not given; a name that is not among
// `allowed` is a UsageError that lists them.
OutputFormat FormatOption(const Arguments& parsed, const std::vector<OutputFormat>& allowed);
