/*
 * Copies the fitting window's state and passes the copies between an undo and a redo stack. Record
 * keeps the copy taken before a change if the table differs afterwards. Undo and Redo put the
 * window's present copy on the opposite stack and hand back the newest one from their own, which
 * RestoreTable can then apply.
 */
#include "fit/TableHistory.h"

#include "fit/FitWork.h"
#include "fit/GridEditing.h"

#include <algorithm>
#include <utility>

namespace {

// Takes the newest copy of `from`, keeping `now` on `to`.
std::optional<TableSnapshot> Step(std::deque<TableSnapshot>& from, std::deque<TableSnapshot>& to,
                                  TableSnapshot now) {
    if (from.empty())
        return std::nullopt;
    TableSnapshot back = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(now));
    return back;
}

} // namespace

TableSnapshot CaptureTable(const GridModel& grid, const FitState& state, const InfoPanel& panel) {
    TableSnapshot snapshot;
    snapshot.texts = GridTexts(grid);
    snapshot.data = state.m_data;
    snapshot.row = grid.Row();
    snapshot.col = grid.Col();
    snapshot.rowSel = grid.RowSel();
    snapshot.colSel = grid.ColSel();
    snapshot.topRow = grid.TopRow();
    snapshot.leftCol = grid.LeftCol();
    snapshot.degree = state.m_degree;
    snapshot.function = state.m_program;
    snapshot.panel = panel;
    return snapshot;
}

void RestoreTable(const TableSnapshot& snapshot, GridModel& grid, FitState& state,
                  InfoPanel& panel) {
    ReplaceTable(grid, state.m_data, snapshot.texts);
    // The table as it was, not as read back from the texts: a method's numbers keep every digit.
    state.m_data = snapshot.data;
    // MoveTo collapses the selection onto the current cell, so SelectTo has to follow it. The
    // scroll position is set after both, so that the saved one is what stands.
    grid.MoveTo(snapshot.row, snapshot.col);
    grid.SelectTo(snapshot.rowSel, snapshot.colSel);
    grid.SetTopRow(snapshot.topRow);
    grid.SetLeftCol(snapshot.leftCol);
    // Columns may have been narrowed or widened since: the current cell is shown whatever.
    grid.KeepCurrentInView();
    state.m_degree = snapshot.degree;
    state.m_program = snapshot.function;
    // A program without a tree leaves m_expr as it was.
    if (const ExprNode* tree = state.m_program.Tree())
        AssignTree(state.m_expr, *tree);
    panel = snapshot.panel;
}

bool SameTable(const TableSnapshot& a, const TableSnapshot& b) {
    if (a.texts != b.texts)
        return false;
    // Equal texts do not settle it, as numbers may hold more digits than their texts show. Taking
    // the larger extent each way compares the cells beyond the smaller one too.
    const int cols = std::max(a.data.cols, b.data.cols);
    const int rows = std::max(a.data.rows, b.data.rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (a.data.Get(col, row) != b.data.Get(col, row))
                return false;
    return true;
}

bool TableHistory::Record(TableSnapshot before, const TableSnapshot& after) {
    // Returning here also spares redo_, so a change without effect does not lose the undone steps.
    if (SameTable(before, after))
        return false;
    undo_.push_back(std::move(before));
    // One step is added at a time, so dropping one keeps the limit. Step needs no such check: what
    // it adds to one stack it has taken from the other, so their sum stays the same.
    if (undo_.size() > kMaxSteps)
        undo_.pop_front();
    redo_.clear();
    return true;
}

std::optional<TableSnapshot> TableHistory::Undo(TableSnapshot now) {
    return Step(undo_, redo_, std::move(now));
}

std::optional<TableSnapshot> TableHistory::Redo(TableSnapshot now) {
    return Step(redo_, undo_, std::move(now));
}
