/*
 * Gives Qt one factory function that tries the platform's own widget classes in turn and builds
 * the interface for the first cast that succeeds.
 */
#include "platform/AccessibleFactory.h"

#include "platform/AccessibleText.h"
#include "platform/AccessibleTextInterface.h"
#include "platform/LineEditAccessible.h"
#include "platform/ReportList.h"
#include "platform/ReportListAccessible.h"
#include "platform/SkinnedAccessible.h"
#include "platform/SkinnedWindow.h"

#include <QLineEdit>

namespace {

QAccessibleInterface* PlatformInterface(const QString&, QObject* object) {
    if (auto* window = qobject_cast<SkinnedWindow*>(object))
        return new SkinnedWindowAccessible(window);
    if (auto* list = qobject_cast<ReportList*>(object))
        return new ReportListAccessible(list);
    if (auto* text = qobject_cast<AccessibleText*>(object))
        return new AccessibleTextInterface(text);
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    // Null tells Qt this factory has nothing for the object, so it goes on to its other factories
    // and built-in interfaces.
    return nullptr;
}

} // namespace

void InstallPlatformAccessibility() {
    // The static's initialiser runs on the first call only, so repeated calls add no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(PlatformInterface);
        return true;
    }();
    (void)installed;
}
