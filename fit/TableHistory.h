#pragma once
// The fitting window's undo and redo. Before each change to the table the window is copied as
// it stands: the grid's texts, the table whole (by value, whatever it holds), the current cell,
// selection and scrolling, the degree, and the function and panel the last run left. Undo puts such
// a copy back and keeps the window as it stood for redo. The fitting lock is no part of it: it is a
// rule of the window's session, so going back never lets another method run. No Qt.

#include "expr/Program.h"
#include "fit/GridModel.h"
#include "fit/InfoPanel.h"
#include "methods/FitMethods.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

struct TableSnapshot {
    // The grid's data cells from (1, 1), up to the last text of each row (GridTexts).
    std::vector<std::vector<std::string>> texts;
    DataMatrix data;
    int row = 1;
    int col = 1;
    int rowSel = 1;
    int colSel = 1;
    int topRow = 1;
    int leftCol = 1;
    int degree = 1;
    // The function compiled: its tree's constants name entries of the one constant table, which
    // the next text reuses, while the program keeps their values.
    Program function;
    InfoPanel panel;
};

// The window's grid, state and panel as they stand.
TableSnapshot CaptureTable(const GridModel& grid, const FitState& state, const InfoPanel& panel);

// Puts a copy back: texts, table, current cell, selection and scrolling, degree, function and
// panel. The method and the fitting lock stay as they are.
void RestoreTable(const TableSnapshot& snapshot, GridModel& grid, FitState& state,
                  InfoPanel& panel);

// Whether both hold the same table: the same texts in the same cells and the same numbers.
// The extent alone does not count (a run trims it and nothing shows), nor do the cursor, the
// degree, the function or the panel, which follow the table or a run.
bool SameTable(const TableSnapshot& a, const TableSnapshot& b);

class TableHistory {
  public:
    // Steps kept; the oldest goes first. A copy is a little under 100 KB.
    static constexpr std::size_t kMaxSteps = 100;

    // A change was made: `before` is the window as it stood, `after` as it stands now. A change
    // that left the table as it was keeps nothing; a kept step drops the steps undone. Returns
    // whether a step was kept.
    bool Record(TableSnapshot before, const TableSnapshot& after);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoSteps() const { return undo_.size(); }

    // The copy to put back, with `now` kept to go forward again (Undo) or back again (Redo);
    // nothing, and `now` dropped, when there is no step that way.
    std::optional<TableSnapshot> Undo(TableSnapshot now);
    std::optional<TableSnapshot> Redo(TableSnapshot now);

  private:
    std::deque<TableSnapshot> undo_;
    std::deque<TableSnapshot> redo_;
};
