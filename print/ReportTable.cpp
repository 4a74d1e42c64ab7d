/*
 * Sorts the lines of a root-finding report by whether its header has come: earlier ones form the
 * title, later ones the closing lines. IterationTable then turns the collected rows into a table
 * of texts.
 */
#include "print/ReportTable.h"

#include "print/NumberOnPaper.h"

namespace {

std::string WithoutLeadingBlanks(const std::string& text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

} // namespace

// A fresh object also resets headerSeen_, so the first lines of the next run count as title again.
void ReportTable::ClearLines() {
    *this = ReportTable();
}

void ReportTable::AddLine(const std::string& text) {
    if (headerSeen_) {
        closingLines.push_back(WithoutLeadingBlanks(text));
        return;
    }
    // Before the header come the title or, when no table follows, the verdict itself.
    linesBeforeHeader_.push_back(WithoutLeadingBlanks(text));
    // Copied on each call so that a run without a header keeps them as its verdict; AddHeader
    // clears the copy once they prove to be the title.
    closingLines = linesBeforeHeader_;
}

void ReportTable::AddHeader(const ReportHeader& header) {
    headerSeen_ = true;
    columns = header.columns;
    for (const std::string& line : linesBeforeHeader_)
        title += (title.empty() ? "" : " ") + line;
    closingLines.clear();
}

void ReportTable::AddRow(const ReportRow& row) {
    rows.push_back(row);
}

TextTable IterationTable(const ReportTable& report, ReportNumbers numbers) {
    TextTable table;
    table.header = report.columns;
    for (const ReportRow& row : report.rows) {
        std::vector<std::string> cells{std::to_string(row.iteration)};
        for (double value : row.values)
            cells.push_back(numbers == ReportNumbers::Full ? NumberInFull(value)
                                                           : NumberOnPaper(value, row.digits));
        table.rows.push_back(std::move(cells));
    }
    return table;
}
