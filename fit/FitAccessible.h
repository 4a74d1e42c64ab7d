#pragma once
// The fitting window's controls named for assistive technology, and what it tells a screen
// reader beyond them: the information panel as text, and each fit, refusal and note about kept
// work spoken as it appears.

#include <memory>
#include <string>

class AccessibleText;
class InfoPanel;
class QWidget;

void NameFitControls(QWidget& window);
// The cell editor named by the cell it opens on ("Fila 3, columna 2"), rows and columns
// counted as the grid's headers number them.
void NameCellEditor(QWidget& editor, int row, int col);

class FitReader {
  public:
    explicit FitReader(QWidget& window);
    ~FitReader();

    // The panel as it is drawn now.
    void PanelChanged(const InfoPanel& panel);
    // A message that appeared in the panel, spoken once; the empty one says nothing.
    void Say(const std::string& message);
    // A note about kept work shown now (empty when none); a new one is spoken once.
    void NoteShown(const std::string& note);

  private:
    std::unique_ptr<AccessibleText> panel_;
    std::unique_ptr<AccessibleText> notice_;
    std::string note_;
};
