/*
 * Forwards to QApplication, so callers need no Qt header themselves.
 */
#include "platform/Beep.h"

#include <QApplication>

void Beep() {
    QApplication::beep();
}
