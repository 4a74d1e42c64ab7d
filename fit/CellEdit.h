#pragma once
// The cell editor: a borderless, right-aligned line edit that the curve-fitting window places
// over the grid's current cell while a number is typed. A first press of an arrow key commits
// the text (by giving the grid the focus) and moves the current cell one step.

#include <QLineEdit>

class CMSFlexGrid;

class CCellEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CCellEdit(QWidget* parent);

    CMSFlexGrid* m_pGrid = nullptr;

  signals:
    // The editor lost the keyboard: the window commits and hides it.
    void KillFocus();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
