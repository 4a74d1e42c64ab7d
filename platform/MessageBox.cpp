#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

void ShowErrorBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error!"), text, QMessageBox::Ok, owner);
    // Named in Spanish whether or not Qt's own translations are loaded.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
}
