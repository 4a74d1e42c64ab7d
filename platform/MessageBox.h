#pragma once

#include <QString>

class QWidget;

// Modal message box titled "Error!" with the critical icon and a single "Aceptar" button.
void ShowErrorBox(QWidget* owner, const QString& text);

// Modal question titled "Quentar" with the buttons "Sí" and "No", "No" the default and the
// answer of Escape; true when the answer is "Sí".
bool AskYesNo(QWidget* owner, const QString& text);
