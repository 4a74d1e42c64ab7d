#pragma once
// Where a screen reader's arrow keys take it in the report. The choosable rows are stepped
// through as the choice itself; past the first row the reader goes on up through the column
// line and the title, past the last row down through the verdict, one readable line at a time
// (the dashed rules and blank lines are skipped), without the choice moving, so the rows drawn
// and the construction chosen stay as they are.

#include <QString>
#include <vector>

// The dashed rule under a header: decoration, not a line to read or to widen the report.
bool IsReportRule(const QString& line);

struct ReaderStep {
    // The line the reader lands on, or -1 when there is none further that way.
    int line = -1;
    // It is a choosable row, so the choice moves there too.
    bool isRow = false;
};

// One step up (`down` false) or down from `from`, a line of the report (a row or not).
ReaderStep StepReader(const std::vector<QString>& lines, int selectableFirst, int selectableCount,
                      int from, bool down);
