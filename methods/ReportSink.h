#pragma once
// Where a root-finding run writes its report: the solver window's list and root readout, or
// any text buffer or console.

#include <string>
#include <vector>

class ReportSink {
  public:
    virtual ~ReportSink() = default;

    virtual void ClearLines() = 0;
    // Positions in dialog units at which TAB characters of later lines align.
    virtual void SetTabStops(const std::vector<int>& stops) = 0;
    virtual void AddLine(const std::string& text) = 0;
    // The root as text; the empty text clears the readout.
    virtual void SetRootText(const std::string& text) = 0;
};
