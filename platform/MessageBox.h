#pragma once

#include <QString>

class QWidget;

// Modal message box titled "Error!" with the critical icon and a single "Aceptar" button.
void ShowErrorBox(QWidget* owner, const QString& text);
