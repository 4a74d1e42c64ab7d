#include "platform/AccessibleText.h"

#include "platform/AccessibleFactory.h"

#include <QAccessible>

AccessibleText::AccessibleText(QWidget& window, Kind kind, const QString& objectName)
    : QWidget(&window), kind_(kind) {
    InstallPlatformAccessibility();
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing of it is ever painted: the window draws the text itself.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 0, 0);
    // A notice shows only when it has something to say, never with its window.
    if (kind == Kind::Notice)
        hide();
}

void AccessibleText::SetText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AccessibleText::SetProblem(const QString& problem) {
    if (problem == problem_)
        return;
    problem_ = problem;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void AccessibleText::Say(const QString& message) {
    text_ = message;
    if (message.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // A notification is spoken when it shows; the same message twice is spoken twice.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
