#pragma once
// A stand-in for the curve-fitting window: runs the table methods as the window does, its degree
// field read first, and keeps what each run asked it to show.

#include "methods/FitMethods.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RecordingWindow {
  public:
    explicit RecordingWindow(FitState& state) : state_(state) {}

    void Run() {
        state_.m_degree = degreeField;
        const TableRun run = RunTableMethod(state_);
        if (run.closeEditorFirst)
            ++editorCloses;
        for (const GridCellText& cell : run.cells)
            cells[{cell.gridRow, cell.gridCol}] = cell.text;
        if (run.degreeUsed)
            state_.m_degree = degreeField = *run.degreeUsed;
        if (run.functionChanged)
            ++redraws;
        if (run.Beeps())
            ++beeps;
        reason = run.reason;
        message = run.Message();
        fitted = run.fitted;
        summary = run.summary;
    }

    // One grid row's texts, from grid column 1 on, as far as cells were written.
    std::vector<std::string> Row(int gridRow) const {
        std::vector<std::string> texts;
        for (int c = 1; cells.count({gridRow, c}); ++c)
            texts.push_back(cells.at({gridRow, c}));
        return texts;
    }

    std::map<std::pair<int, int>, std::string> cells;
    int degreeField = 1;
    int editorCloses = 0;
    int beeps = 0;
    int redraws = 0;
    // Of the last run.
    RefusalReason reason = RefusalReason::None;
    std::string message;
    std::optional<FittedText> fitted;
    std::optional<FitSummary> summary;

  private:
    FitState& state_;
};

// A cell of Fill's rows that the student left empty (typed, then blanked).
inline const double kEmpty = std::numeric_limits<double>::quiet_NaN();

// Rows of numbers into the table, row r into table row r; kEmpty cells are inside the extent
// but empty.
inline void Fill(DataMatrix& data, const std::vector<std::vector<double>>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const double value = rows[r][c];
            data.Set(c, r, std::isnan(value) ? 0.0 : value);
            if (std::isnan(value))
                data.Erase(c, r);
        }
    }
}
