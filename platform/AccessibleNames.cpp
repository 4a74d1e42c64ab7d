/*
 * Looks up each listed control among the window's descendants and skips names that match none.
 */
#include "platform/AccessibleNames.h"

void SetAccessibleNames(QWidget& window, std::span<const AccessibleName> names) {
    for (const AccessibleName& name : names)
        if (auto* control = window.findChild<QWidget*>(QString::fromUtf8(name.objectName)))
            control->setAccessibleName(QString::fromUtf8(name.spoken));
}
