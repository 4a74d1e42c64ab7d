/*
 * Puts a temporary accessibility update handler around a single setFocus call, so that the focus
 * event raised for the widget is replaced by one for its focus child. A dynamic property on the
 * widget marks that span, read by the handler and by FocusComingBackFromPart.
 */
#include "platform/FocusBack.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kComingBack[] = "quentarFocusComingBack";

// Qt's focus event for the widget itself, said instead of its focus child. The handler stands
// aside while the event goes on to the platform's bridge.
void SayFocusChild(QAccessibleEvent* event) {
    QAccessibleInterface* child = nullptr;
    QObject* object = event->object();
    // A negative child index means the event concerns the object itself, not one of its parts.
    if (event->type() == QAccessible::Focus && object && event->child() < 0 &&
        object->property(kComingBack).toBool())
        if (QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(object))
            child = widget->focusChild();
    // Left installed, this handler would be called again by its own updateAccessibility below,
    // without end.
    QAccessible::installUpdateHandler(nullptr);
    if (child) {
        QAccessibleEvent onChild(child, QAccessible::Focus);
        QAccessible::updateAccessibility(&onChild);
    } else {
        QAccessible::updateAccessibility(event);
    }
    QAccessible::installUpdateHandler(SayFocusChild);
}

} // namespace

void FocusBackFromPart(QWidget& widget) {
    if (!QAccessible::isActive())
        return widget.setFocus(Qt::OtherFocusReason);
    widget.setProperty(kComingBack, true);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(SayFocusChild);
    widget.setFocus(Qt::OtherFocusReason);
    QAccessible::installUpdateHandler(before);
    // Setting an invalid QVariant removes the dynamic property.
    widget.setProperty(kComingBack, QVariant());
}

bool FocusComingBackFromPart(const QWidget& widget) {
    return widget.property(kComingBack).toBool();
}
