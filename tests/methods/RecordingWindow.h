#pragma once
// A stand-in for the curve-fitting window: records what the methods ask of it.

#include "methods/FitMethods.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class RecordingWindow : public FitWindowOps {
  public:
    explicit RecordingWindow(FitState& state) : state_(state) {}

    void WriteCellText(int gridRow, int gridCol, const std::string& text) override {
        cells[{gridRow, gridCol}] = text;
    }
    void CloseCellEditor() override { ++editorCloses; }
    void ExchangeData(bool readFields) override {
        if (readFields)
            state_.m_degree = degreeField;
        else
            degreeField = state_.m_degree;
    }
    void Beep() override { ++beeps; }
    void RedrawPlot() override { ++redraws; }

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

  private:
    FitState& state_;
};

// Rows of numbers into the table, row r into table row r.
inline void Fill(DataMatrix& data, const std::vector<std::vector<double>>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            data.Set(c, r, rows[r][c]);
}
