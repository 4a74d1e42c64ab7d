// The cell editor opened on a cell's stored text by a double click, as spreadsheets do: a
// number the grid shows rounded is read and changed whole there.

#include "fit/CellEdit.h"
#include "fit/FitAccessible.h"
#include "fit/FitDlg.h"
#include "fit/FlexGrid.h"
#include "platform/QtGeometry.h"

void CFitDlg::OnGridEditCell() {
    UpdateData(true);
    const Rect r = m_grid->Model().EditorRect(m_grid->HasBorder());
    m_cellEdit->setGeometry(ToQRect(r.Offset(m_grid->x(), m_grid->y())));
    // Written before editing starts, so the table keeps the value it already holds.
    m_cellText = m_grid->TextMatrix(m_grid->Row(), m_grid->Col());
    UpdateData(false);
    NameCellEditor(*m_cellEdit, m_grid->Row(), m_grid->Col());
    m_cellEdit->show();
    m_cellEdit->raise();
    m_cellEdit->setFocus(Qt::OtherFocusReason);
    m_cellEdit->end(false);
    m_editing = true;
}
