/*
 * Writes one TextTable as CSV, LaTeX or Markdown. Each writer first takes the widest of the header
 * and the rows as the column count, then appends every row at that width, with empty cells where a
 * row is short. Cell texts pass through the escaping of their format on the way out, and the CSV
 * and LaTeX writers treat cells that read as numbers apart.
 */
#include "print/TableText.h"

#include <algorithm>
#include <regex>

namespace {

std::size_t ColumnCount(const TextTable& table) {
    std::size_t count = table.header.size();
    for (const auto& row : table.rows)
        count = std::max(count, row.size());
    return count;
}

// The row's cell, or an empty text where a short row ends.
const std::string& CellOf(const std::vector<std::string>& row, std::size_t column) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}

// The whole text must match: "-2", ".5", "3." and "5e9" are numbers, while "", " 2", "1,5" and
// "x1" are not.
bool ReadsAsNumber(const std::string& text) {
    static const std::regex kNumber(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    return std::regex_match(text, kNumber);
}

void AppendCsvRecord(std::string& out, const std::vector<std::string>& row, std::size_t columns,
                     CsvConvention convention) {
    for (std::size_t c = 0; c < columns; ++c) {
        if (c > 0)
            out += CsvSeparator(convention);
        const std::string& cell = CellOf(row, c);
        // The decimal mark is set before CsvField sees the cell, so that quoting is decided on the
        // text as it will be written.
        out += CsvField(ReadsAsNumber(cell) ? WithDecimalMark(cell, convention) : cell, convention);
    }
    out += "\r\n";
}

// A number needs no escaping: the pattern admits only digits, signs, a point and an exponent
// letter, none of them special to LaTeX. "-3" becomes "$-3$".
std::string LatexCell(const std::string& text) {
    return ReadsAsNumber(text) ? "$" + text + "$" : LatexEscaped(text);
}

void AppendLatexRow(std::string& out, const std::vector<std::string>& row, std::size_t columns) {
    out += "  ";
    for (std::size_t c = 0; c < columns; ++c) {
        if (c > 0)
            out += " & ";
        out += LatexCell(CellOf(row, c));
    }
    out += " \\\\\n";
}

// A pipe row must stay on one line, so a line break inside a cell becomes a blank.
std::string MarkdownCell(const std::string& text) {
    std::string cell;
    for (char c : text) {
        if (c == '|')
            cell += "\\|";
        else if (c == '\r' || c == '\n')
            cell += ' ';
        else
            cell += c;
    }
    return cell;
}

void AppendMarkdownRow(std::string& out, const std::vector<std::string>& row, std::size_t columns) {
    out += '|';
    for (std::size_t c = 0; c < columns; ++c)
        out += ' ' + MarkdownCell(CellOf(row, c)) + " |";
    out += '\n';
}

} // namespace

std::string TableCsv(const TextTable& table, CsvConvention convention) {
    const std::size_t columns = ColumnCount(table);
    std::string out;
    if (!table.header.empty())
        AppendCsvRecord(out, table.header, columns, convention);
    for (const auto& row : table.rows)
        AppendCsvRecord(out, row, columns, convention);
    return out;
}

std::string CsvComments(const std::vector<std::string>& lines, CsvConvention convention) {
    std::string out;
    for (const std::string& line : lines)
        out += CsvField("# " + line, convention) + "\r\n";
    return out;
}

std::string TableLatex(const TextTable& table) {
    const std::size_t columns = ColumnCount(table);
    // A longtable breaks across pages where a tabular would run off the page and lose its
    // rows; the header and the rules repeat on every page.
    std::string out = "\\begin{longtable}{" + std::string(columns, 'r') + "}\n  \\toprule\n";
    if (!table.header.empty()) {
        AppendLatexRow(out, table.header, columns);
        out += "  \\midrule\n";
    }
    // These come before the rows because longtable takes what stands before \endhead as the head
    // of each page, and what follows up to \endfoot as its foot.
    out += "  \\endhead\n  \\bottomrule\n  \\endfoot\n";
    for (const auto& row : table.rows)
        AppendLatexRow(out, row, columns);
    out += "\\end{longtable}\n";
    return out;
}

std::string TableMarkdown(const TextTable& table) {
    const std::size_t columns = ColumnCount(table);
    std::string out;
    // Written even for an empty header, whose cells then come out blank. The line of dashes below
    // needs the same number of cells: two columns give "| ---: | ---: |".
    AppendMarkdownRow(out, table.header, columns);
    out += '|';
    for (std::size_t c = 0; c < columns; ++c)
        out += " ---: |";
    out += '\n';
    for (const auto& row : table.rows)
        AppendMarkdownRow(out, row, columns);
    return out;
}

std::string LatexEscaped(const std::string& text) {
    std::string out;
    // One pass over the input, so the backslashes it adds are not escaped again. The bytes of
    // non-ASCII UTF-8 characters match no case and pass unchanged.
    for (char c : text) {
        switch (c) {
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += c;
            break;
        case '~':
            // The braces end the command's name, so that a letter after it does not join the name
            // and a space after it is not swallowed.
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '\\':
            out += "\\textbackslash{}";
            break;
        // The default text font has no glyphs of its own for these: "|" would print as a dash
        // and "<" as "¡".
        case '|':
            out += "\\textbar{}";
            break;
        case '<':
            out += "\\textless{}";
            break;
        case '>':
            out += "\\textgreater{}";
            break;
        default:
            out += c;
        }
    }
    return out;
}
