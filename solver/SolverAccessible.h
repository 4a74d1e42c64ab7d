#pragma once
// The solver's controls named for assistive technology, and what it tells a screen reader
// beyond them: the typeset f(x) and f'(x) as text, and each run's verdict spoken as it appears.

#include <functional>
#include <memory>
#include <string>

class AccessibleText;
class QLineEdit;
class QWidget;
class ReportTable;
class SolverFunction;

void NameSolverControls(QWidget& window);

class SolverReader {
  public:
    // `formulasShown` tells whether the window shows its formula panel now.
    SolverReader(QWidget& window, std::function<bool()> formulasShown);
    ~SolverReader();

    // The function's text changed: f(x) and f'(x) as they are typeset, or, for a text that is
    // no function, why; the reason goes to the field too.
    void FunctionChanged(const SolverFunction& function, const std::string& typed,
                         QLineEdit& field);
    // A run ended: its verdict is spoken once.
    void RunEnded(const ReportTable& report);
    // The note about kept work that the window shows now (empty when none); a new one is
    // spoken once.
    void NoteShown(const std::string& note);

    const AccessibleText& Verdict() const { return *verdict_; }

  private:
    std::unique_ptr<AccessibleText> function_;
    std::unique_ptr<AccessibleText> derivative_;
    std::unique_ptr<AccessibleText> verdict_;
    std::string note_;
};
