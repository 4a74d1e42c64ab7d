#pragma once
// The About box: what the program is and who made it; modal to whichever window opens it.

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent);
};
