#pragma once
// An AccessibleText in the accessibility tree: a label, or a notification for a notice, named by
// its text and standing over the area where the window draws that text. Its text is also
// offered through the text interface, so a screen reader's review keys read it word by word.

#include <QAccessibleWidget>

class AccessibleText;

class AccessibleTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleTextInterface(AccessibleText* text);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text interface, read only.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    AccessibleText* Text() const;
};
