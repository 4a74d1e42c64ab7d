/*
 * Answers assistive technology from the live line edit and keeps no copy of its text. Reads of the
 * value, its length, ranges and character boxes go through Shown(), so they agree on one string,
 * masked or not. Changes to the value, whole or by range, end in Retype(), which checks read-only
 * and the validator before the field is touched. Ranges are half-open: the end offset is one past
 * the last character.
 */
#include "platform/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Edit() const {
    // The unchecked cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::Shown() const {
    switch (Edit()->echoMode()) {
    case QLineEdit::Normal:
        return Edit()->text();
    case QLineEdit::NoEcho:
        return {};
    default:
        // Covers both password modes, even the one that echoes while typing. One star per
        // character keeps offsets in step with the real text: "abc" reads "***".
        return QString(Edit()->text().size(), QLatin1Char('*'));
    }
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Shown();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        Retype(text);
    else
        QAccessibleWidget::setText(t, text);
}

void LineEditAccessible::Retype(const QString& text) {
    if (Edit()->isReadOnly())
        return;
    QString candidate = text;
    int position = 0;
    // Only Invalid is refused; an Intermediate text passes, as it does halfway through typing.
    // validate() may rewrite candidate, so the adjusted text is what gets set.
    if (const QValidator* validator = Edit()->validator();
        validator && validator->validate(candidate, position) == QValidator::Invalid)
        return;
    Edit()->setText(candidate);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Each base has its own address inside the object, so the pointer must be cast to the exact
    // interface before it becomes void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0; anything else reports the empty range 0 to
    // 0.
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 and 5 select 3 characters.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset < 0 || endOffset < startOffset)
        return {};
    // mid() clips an end beyond the text: 2 to 10 of "12345" gives "345".
    return Shown().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(Shown().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the first character in view, which the field scrolls to as the caret moves;
    // near enough for a magnifier to follow.
    const QFontMetrics metrics(Edit()->font());
    const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
    const int firstInView =
        Edit()->cursorPositionAt(QPoint(contents.left(), contents.center().y()));
    // With characters 8 pixels wide, offset 5 and first in view 2, the box starts 40 - 16 = 24
    // pixels right of the contents' edge. An offset scrolled out to the left gets a position
    // before that edge.
    const int left = contents.left() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(firstInView));
    const QRect local(left, contents.center().y() - metrics.height() / 2,
                      metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Edit()->setCursorPosition(endIndex);
    // The caret ends on the start index, so that is the place the field keeps in view.
    Edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // The field has one font and one colour: its whole text is one run, whatever the offset.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are named, but the offsets still matter: "0.000001" is one run from 0 to 8.
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Works on the real text, not Shown(), or the stars of a password would be written back into
    // the field.
    const QString old = Edit()->text();
    if (startOffset < 0 || endOffset < startOffset || endOffset > old.size())
        return;
    // On "1234", deleting 1 to 3 leaves "14", and inserting "5" at 2 gives "12534". The whole
    // result is validated, so a refused edit leaves the field as it was.
    Retype(QString(old).replace(startOffset, endOffset - startOffset, text));
}
