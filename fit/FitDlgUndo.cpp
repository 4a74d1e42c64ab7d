// The curve-fitting window's undo and redo: each change to the table is a step of the window's
// TableHistory, taken back by Ctrl+Z or the grid's menu and done again by Ctrl+Y.

#include "fit/FitDlg.h"
#include "fit/FlexGrid.h"

#include <QLineEdit>

TableSnapshot CFitDlg::Snapshot() const {
    return CaptureTable(m_grid->Model(), m_state, m_panel);
}

void CFitDlg::RecordStep(TableSnapshot before) {
    m_history.Record(std::move(before), Snapshot());
}

void CFitDlg::UndoKey(QObject* target, bool redo) {
    // In the cell editor and the degree field the keys take back the typing, as in any text
    // field; the table's steps are the grid's and the plot's, and the grid menu's.
    if (auto* field = qobject_cast<QLineEdit*>(target); field && !field->isReadOnly()) {
        if (redo)
            field->redo();
        else
            field->undo();
        return;
    }
    StepTable(redo);
}

void CFitDlg::StepTable(bool redo) {
    // A cell being typed into is committed first: it is the newest step.
    CloseEditor();
    TableSnapshot now = Snapshot();
    const std::optional<TableSnapshot> back =
        redo ? m_history.Redo(std::move(now)) : m_history.Undo(std::move(now));
    if (!back)
        return;
    RestoreTable(*back, m_grid->Model(), m_state, m_panel);
    // The field shows the degree put back even when it held a text of the student's own.
    m_degreeShown = 0;
    UpdateData(false);
    m_grid->Refresh();
    // As a move of the current cell: a screen reader speaks the cell put back.
    emit m_grid->CurrentCellChanged();
    RedrawPlot();
    {
        DeviceContext dc = ClientDC();
        DrawInfoPanel(dc);
    }
    // Kept as any other change is.
    NoteTableChanged();
}
