#pragma once
// The report list in the accessibility tree: a list whose items are its lines, each named by
// its text (its TAB-separated cells read one after another), the chosen iteration row selected.
// The dashed rule under a header is a separator, not an item to read.

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class ReportList;

class ReportListAccessible : public QAccessibleWidget {
  public:
    explicit ReportListAccessible(ReportList* list);
    ~ReportListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

  private:
    ReportList* List() const;

    // The lines' interfaces, made when first asked for and registered with Qt's cache.
    mutable std::vector<QAccessible::Id> lineIds_;
};

class ReportLineAccessible : public QAccessibleInterface {
  public:
    ReportLineAccessible(ReportList* list, int line);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    const ReportList* List() const { return list_.data(); }
    int Line() const { return line_; }

  private:
    QPointer<ReportList> list_;
    int line_;
};

// What the report tells assistive technology: the chosen line follows the choice, and its lines
// changed. While no assistive technology listens, Qt drops the events at once.
void WatchReportForAccessibility(ReportList& list);
void AnnounceReportLinesChanged(ReportList& list);
// The list took the focus: the chosen row has it, for a screen reader.
void AnnounceReportFocus(ReportList& list);
// The reader stepped onto this line while the list has the focus.
void AnnounceReportLineFocus(ReportList& list, int line);
