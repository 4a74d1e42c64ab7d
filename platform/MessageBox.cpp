#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

void ShowErrorBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error!"), text, QMessageBox::Ok, owner);
    // Named in Spanish whether or not Qt's own translations are loaded.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.exec();
}

bool AskYesNo(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quentar"), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    // Our own words: Qt's buttons speak the language of its translations, if any are loaded.
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8("&Sí"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
