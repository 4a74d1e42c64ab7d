// A line edit as assistive technology reads and edits it: its whole text in one run of
// attributes, its caret and selection, and edits taken as typing would take them.
#include "platform/LineEditAccessible.h"
#include "platform/AccessibleFactory.h"

#include <QAccessible>
#include <QIntValidator>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* InterfaceOf(QLineEdit& edit) {
    InstallPlatformAccessibility();
    return QAccessible::queryAccessibleInterface(&edit);
}

// The text read run by run, as a screen reader reads a line to give each run its voice.
QString ReadRunByRun(QAccessibleTextInterface& text) {
    QString read;
    int offset = 0;
    while (offset < text.characterCount()) {
        int start = 0;
        int end = 0;
        text.attributes(offset, &start, &end);
        read += text.text(std::max(start, offset), end);
        offset = std::max(end, offset + 1);
    }
    return read;
}

} // namespace

TEST(LineEditAccessible, ReadRunByRunGivesTheWholeText) {
    for (const char* shown : {"0.000001", "1", "x^2-2", ""}) {
        SCOPED_TRACE(shown);
        QLineEdit edit(QString::fromUtf8(shown));
        QAccessibleInterface* face = InterfaceOf(edit);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->textInterface(), nullptr);
        EXPECT_EQ(face->role(), QAccessible::EditableText);
        EXPECT_EQ(face->text(QAccessible::Value), edit.text());
        EXPECT_EQ(ReadRunByRun(*face->textInterface()), edit.text());
    }
}

TEST(LineEditAccessible, CaretAndSelectionAreTheFields) {
    QLineEdit edit(QStringLiteral("x^2-2"));
    QAccessibleTextInterface* text = InterfaceOf(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectionCount(), 0);

    edit.selectAll();
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(text->text(start, end), QStringLiteral("x^2-2"));

    text->setSelection(0, 1, 3);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("^2"));
    text->removeSelection(0);
    EXPECT_FALSE(edit.hasSelectedText());

    text->setCursorPosition(4);
    EXPECT_EQ(edit.cursorPosition(), 4);
    EXPECT_EQ(text->cursorPosition(), 4);
}

TEST(LineEditAccessible, EditsAreTakenAsTypingWouldTakeThem) {
    QLineEdit edit(QStringLiteral("x^2"));
    QAccessibleInterface* face = InterfaceOf(edit);
    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(3, QStringLiteral("-2"));
    EXPECT_EQ(edit.text(), QStringLiteral("x^2-2"));
    editable->replaceText(0, 1, QStringLiteral("y"));
    EXPECT_EQ(edit.text(), QStringLiteral("y^2-2"));
    editable->deleteText(3, 5);
    EXPECT_EQ(edit.text(), QStringLiteral("y^2"));
    // Offsets past the text change nothing.
    editable->deleteText(2, 9);
    EXPECT_EQ(edit.text(), QStringLiteral("y^2"));

    // A field that takes whole numbers only refuses a letter, as it refuses a typed one.
    QIntValidator whole;
    edit.setText(QStringLiteral("12"));
    edit.setValidator(&whole);
    face->setText(QAccessible::Value, QStringLiteral("1a"));
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    face->setText(QAccessible::Value, QStringLiteral("15"));
    EXPECT_EQ(edit.text(), QStringLiteral("15"));

    edit.setReadOnly(true);
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_FALSE(face->state().editable);
    editable->insertText(0, QStringLiteral("9"));
    EXPECT_EQ(edit.text(), QStringLiteral("15"));
}
