#pragma once
// A table of texts written as a handout: CSV for spreadsheets, LaTeX for worksheets, Markdown
// for notes and web pages. No Qt.

#include <string>
#include <vector>

struct TextTable {
    // Column names; an empty header writes no header row (a matrix has none).
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// RFC 4180: fields separated by commas, a field with a comma, quote, CR or LF in quotes with
// its quotes doubled, every record ended by CR LF.
std::string TableCsv(const TextTable& table);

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

// The shortest text that reads back as the same double, with a point for decimals whatever
// the locale ("0.1", "-2.5e-07", "inf").
std::string RoundTripNumber(double value);
