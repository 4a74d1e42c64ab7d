#include "fit/CellEdit.h"

#include "fit/FlexGrid.h"
#include "platform/EditStyle.h"
#include "platform/FocusBack.h"

#include <QKeyEvent>

CCellEdit::CCellEdit(QWidget* parent) : QLineEdit(parent) {
    ApplyEditStyle(*this, EditStyle{});
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hide();
}

void CCellEdit::keyPressEvent(QKeyEvent* event) {
    const bool firstPress =
        !event->isAutoRepeat() && !(event->modifiers() & Qt::KeypadModifier) && m_pGrid;
    int rowStep = 0;
    int colStep = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        colStep = -1;
        break;
    case Qt::Key_Right:
        colStep = 1;
        break;
    case Qt::Key_Up:
        rowStep = -1;
        break;
    case Qt::Key_Down:
        rowStep = 1;
        break;
    default:
        break;
    }
    if (!firstPress || (rowStep == 0 && colStep == 0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The focus leaving commits the text; the move stops at rows and columns 1 and 99.
    FocusBackFromPart(*m_pGrid);
    emit KillFocus(); // also where the window is not active and no focus event comes
    m_pGrid->SetCurrentCell(m_pGrid->Row() + rowStep, m_pGrid->Col() + colStep);
}

void CCellEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit KillFocus();
}
