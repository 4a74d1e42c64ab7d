#pragma once

#include "platform/FittedLineEdit.h"

#include <QObject>
#include <QRgb>

class QLineEdit;

// How an edit control looks and what it lets the user type. No edit has a frame: the skin
// draws the box behind it.
struct EditStyle {
    int maxLength = 32767;
    bool centred = false;
    bool lowerCase = false; // typed letters become lower case
    // Only digits and one decimal point or comma can be typed; the program may set any text.
    bool decimalOnly = false;
    bool readOnly = false; // a readout: shown, never typed into
    QRgb textColour = qRgb(0, 255, 255);
    QRgb background = qRgb(0, 0, 0);
    // How a number too long for the field is rounded when it is not being typed in (placed
    // edits are FittedLineEdits); without a rule such texts end in an ellipsis.
    FitNumberRule fitNumber;
};

void ApplyEditStyle(QLineEdit& edit, const EditStyle& style);

// The typing rules of an edit, applied to key presses only, so text set by the program (such as
// a tolerance "0.000001" in a decimal-only field) stays as it is.
class EditKeyFilter : public QObject {
    Q_OBJECT
  public:
    EditKeyFilter(QLineEdit& edit, bool lowerCase, bool decimalOnly);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool lowerCase_;
    bool decimalOnly_;
};
