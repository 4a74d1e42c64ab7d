#pragma once
// A table of texts written as a handout: CSV for spreadsheets, LaTeX for worksheets, Markdown
// for notes and web pages. No Qt.

#include "methods/CsvConvention.h"

#include <string>
#include <vector>

struct TextTable {
    // Column names; an empty header writes no header row (a matrix has none).
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// RFC 4180 in the convention given: fields separated by its separator, a field that holds the
// separator, a quote, CR or LF in quotes with its quotes doubled, every record ended by CR LF.
// A cell that reads whole as a number is written with the convention's decimal mark.
std::string TableCsv(const TextTable& table, CsvConvention convention = CsvConvention::CommaPoint);

// Lines that say what a table is and how its run ended, as CSV records of one field each
// beginning "# ": a spreadsheet shows each in its first cell, as text.
std::string CsvComments(const std::vector<std::string>& lines,
                        CsvConvention convention = CsvConvention::CommaPoint);

// A `longtable` with booktabs rules (\toprule, \midrule under the header, \bottomrule), columns
// aligned right: it breaks across pages, the header and the rules repeated on each
// (LatexPackagesComment names the packages). LaTeX's special characters are escaped; a cell that
// reads whole as a number is set in math mode, so that its minus prints as a minus sign.
std::string TableLatex(const TextTable& table);

// A pipe table, columns aligned right; "|" in a cell is escaped. Markdown needs a header row:
// without names it is left blank.
std::string TableMarkdown(const TextTable& table);

// A text with LaTeX's special characters escaped, for text mode.
std::string LatexEscaped(const std::string& text);
