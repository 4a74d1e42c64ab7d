#pragma once
// A root-finding report taken apart for handouts: its title, the names of its columns, its rows
// with their values as computed, and the lines that say how the run ended. No Qt.

#include "methods/ReportSink.h"
#include "print/TableText.h"

#include <string>
#include <vector>

class ReportTable : public ReportSink {
  public:
    void ClearLines() override;
    void SetTabStops(const std::vector<int>&) override {}
    void AddLine(const std::string& text) override;
    void SetRootText(const std::string& text) override { rootText = text; }
    void AddHeader(const ReportHeader& header) override;
    void AddRow(const ReportRow& row) override;

    // The method's title; empty when the run wrote no table (an invalid function).
    std::string title;
    std::vector<std::string> columns;
    std::vector<ReportRow> rows;
    // Every line that is not the title, the header or a row: the verdict with the root, or
    // why there is none, in the report's words and without their leading blanks.
    std::vector<std::string> closingLines;
    std::string rootText;

  private:
    bool headerSeen_ = false;
    std::vector<std::string> linesBeforeHeader_;
};

// How the numbers of the rows are written.
enum class ReportNumbers {
    // Every digit: the shortest text that reads back as the same double.
    Full,
    // Rounded to the report's digits (10 or 6 significant digits) as handouts print them
    // (NumberOnPaper), never cut and without the "~" mark.
    OnPaper,
};

// The iteration table: the column names and one row per iteration, its number first.
TextTable IterationTable(const ReportTable& report, ReportNumbers numbers);
