#pragma once
// Where a root-finding run writes its report: the solver window's list and root readout, or
// any text buffer or console.

#include <string>
#include <vector>

// The column header of the iteration table: the names of its columns, and the header and rule
// lines the list shows.
struct ReportHeader {
    std::vector<std::string> columns;
    std::string line;
    std::string rule;
};

// One iteration row: its number and its values as computed, with the significant digits and
// the line the list shows them with.
struct ReportRow {
    int iteration = 0;
    std::vector<double> values;
    int digits = 10;
    std::string line;
};

class ReportSink {
  public:
    virtual ~ReportSink() = default;

    virtual void ClearLines() = 0;
    // Positions in dialog units at which TAB characters of later lines align.
    virtual void SetTabStops(const std::vector<int>& stops) = 0;
    virtual void AddLine(const std::string& text) = 0;
    // The root as text; the empty text clears the readout.
    virtual void SetRootText(const std::string& text) = 0;

    // The table's header and each of its rows. A sink that shows lines takes them as lines; a
    // sink that writes handouts keeps the names and the values whole.
    virtual void AddHeader(const ReportHeader& header) {
        AddLine(header.line);
        AddLine(header.rule);
    }
    virtual void AddRow(const ReportRow& row) { AddLine(row.line); }
};
