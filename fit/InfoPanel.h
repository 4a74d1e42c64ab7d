#pragma once
// The information panel under the fitting window's plot. At start it shows the help printed on
// the skin; after a fit, the fitted function with its R², and after a refusal its reason above
// that. Emptying the table brings the help back. No Qt.

#include "methods/DataMatrix.h"
#include "methods/TableMethod.h"
#include "methods/TableRun.h"

#include <string>
#include <vector>

enum class PanelTone {
    Title,   // what was fitted
    Formula, // the function
    Detail,  // R²
    Warning, // a refusal's reason
};

struct PanelLine {
    std::string text;
    PanelTone tone = PanelTone::Detail;
};

class InfoPanel {
  public:
    // A run of the table methods: its fit replaces the function shown, its reason (or none)
    // replaces the last one.
    void ShowRun(const TableRun& run, TableMethod method);
    // A refusal outside the methods (a point with no room, a paste that did not fit).
    void ShowRefusal(RefusalReason reason);
    // A line about the window's own files (the kept work could not be read).
    void ShowNote(std::string note);
    // Why the work is not being kept now (WorkFile's note), first of all until the problem is
    // over and it comes empty; runs, refusals and the help leave it.
    void ShowWorkNote(std::string note);
    // Back to the help.
    void ShowHelp();

    bool ShowsHelp() const {
        return fit_.empty() && reason_ == RefusalReason::None && note_.empty() && workNote_.empty();
    }
    // The notes and the reason first, so they are never the part cut off; then the fit.
    std::vector<PanelLine> Lines() const;

  private:
    std::vector<PanelLine> fit_;
    RefusalReason reason_ = RefusalReason::None;
    int reasonRow_ = 0;
    std::string note_;
    std::string workNote_;
};

// The lines that describe a fit: the method, "f(x) = ...", and R² for the line and the
// regression.
std::vector<PanelLine> DescribeFit(const FitSummary& summary, TableMethod method, int degree);

// The panel as a screen reader reads it: its lines one sentence after another, or, while it
// shows the help, the help's paragraphs.
std::string SpokenPanel(const InfoPanel& panel);
std::string SpokenLines(const std::vector<PanelLine>& lines);

// Nothing in the table: no cell of the extent is filled.
bool HoldsNoNumber(const DataMatrix& data);
