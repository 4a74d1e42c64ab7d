#pragma once
// What the table methods ask of the curve-fitting window: its grid, cell editor, degree
// field, alert sound and plot.

#include <string>

class FitWindowOps {
  public:
    virtual ~FitWindowOps() = default;

    // Puts the text into the grid cell; grid row 0 and grid column 0 are the labels.
    virtual void WriteCellText(int gridRow, int gridCol, const std::string& text) = 0;
    // Commits the text being edited, if any, to its cell and hides the editor.
    virtual void CloseCellEditor() = 0;
    // true: the edit fields into the members (m_degree); false: the members into the fields.
    virtual void ExchangeData(bool readFields) = 0;
    virtual void Beep() = 0;
    // Redraws the plot of the window's current function m_expr.
    virtual void RedrawPlot() = 0;
};
