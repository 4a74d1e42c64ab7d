/*
 * Presents an AccessibleText to assistive technology, reading its text, problem and area afresh on
 * each query, so nothing here can go stale. The widget itself has no size, so position and
 * visibility come from its parent window and the area callback instead.
 */
#include "platform/AccessibleTextInterface.h"

#include "platform/AccessibleText.h"

namespace {

QAccessible::Role RoleOf(const AccessibleText& text) {
    return text.TextKind() == AccessibleText::Kind::Notice ? QAccessible::Notification
                                                           : QAccessible::StaticText;
}

} // namespace

AccessibleTextInterface::AccessibleTextInterface(AccessibleText* text)
    : QAccessibleWidget(text, RoleOf(*text)) {}

AccessibleText* AccessibleTextInterface::Text() const {
    return static_cast<AccessibleText*>(widget());
}

QString AccessibleTextInterface::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
    case QAccessible::Value:
        return Text()->Text();
    case QAccessible::Description:
        return Text()->Problem();
    default:
        return {};
    }
}

QRect AccessibleTextInterface::rect() const {
    const QWidget* window = Text()->parentWidget();
    const QRect area = Text()->Area();
    if (!window || area.isEmpty())
        return {};
    // The area is in the parent window's coordinates, so the parent must do the mapping to the
    // screen.
    return QRect(window->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State AccessibleTextInterface::state() const {
    QAccessible::State state;
    const QWidget* window = Text()->parentWidget();
    // On screen while its window is and its text is drawn there.
    state.invisible = !window || !window->isVisible() || Text()->Area().isEmpty();
    state.readOnly = true;
    return state;
}

// The caller gets a bare void pointer, so the cast to the second base class must happen here;
// plain `this` could point at the wrong subobject.
void* AccessibleTextInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleTextInterface::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

// The end offset is exclusive: 2 and 5 give the three characters from index 2.
QString AccessibleTextInterface::text(int startOffset, int endOffset) const {
    return Text()->Text().mid(startOffset, endOffset - startOffset);
}

int AccessibleTextInterface::characterCount() const {
    return static_cast<int>(Text()->Text().size());
}

// Reports the whole text as one run without attributes.
QString AccessibleTextInterface::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
