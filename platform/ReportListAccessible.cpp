/*
 * Shows the report to screen readers as a list with one child for each line. Children are made
 * when first asked for and kept by index; each holds only the list and its line number, and looks
 * up text, place and state in the ReportList at every question. The functions at the end send the
 * events: a choice reaches the reader through SelectedLineChanged, a step beyond the rows through
 * AnnounceReportLineFocus. They find the line through the list's own interface, so an index
 * outside the report gives no child and no event.
 */
#include "platform/ReportListAccessible.h"

#include "platform/AccessibleFactory.h"
#include "platform/ReportList.h"
#include "platform/ReportReader.h"

#include <QFontMetrics>
#include <QMetaObject>

namespace {

// Splitting drops the cells with nothing in them, and the removal after trimming drops those of
// blanks only. The cells' numbers may therefore differ from the columns they are drawn in.
QStringList CellsOf(const QString& line) {
    QStringList cells = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (QString& cell : cells)
        cell = cell.trimmed();
    cells.removeAll(QString());
    return cells;
}

// The column line of the table a line belongs to: the line above the rule over it. Empty for a
// line that is no row of a table (the title, the verdict).
QStringList ColumnsOver(const std::vector<QString>& lines, int line) {
    if (!lines[static_cast<std::size_t>(line)].contains(QLatin1Char('\t')))
        return {};
    for (int above = line - 1; above >= 1; --above)
        if (IsReportRule(lines[static_cast<std::size_t>(above)]))
            return CellsOf(lines[static_cast<std::size_t>(above - 1)]);
    return {};
}

// A row read with its columns' names ("i 4, xi 1.414213562, error .0001501823 %"); any other
// line's cells one after another, with a pause between them.
QString SpokenLine(const std::vector<QString>& lines, int line) {
    const QStringList cells = CellsOf(lines[static_cast<std::size_t>(line)]);
    const QStringList columns = ColumnsOver(lines, line);
    // Names and cells are paired by position, which makes sense only when there are as many of one
    // as of the other. Otherwise, as for the title or the column line itself, the cells are read
    // without names.
    if (columns.size() != cells.size())
        return cells.join(QStringLiteral("; "));
    const QString percent = QStringLiteral(" (%)");
    QStringList spoken;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString& name = columns[i];
        // "error (%)" is said after its number, as the unit it is.
        if (name.endsWith(percent))
            spoken << name.chopped(percent.size()) + QLatin1Char(' ') + cells[i] +
                          QStringLiteral(" %");
        else
            spoken << name + QLatin1Char(' ') + cells[i];
    }
    return spoken.join(QStringLiteral(", "));
}

int LineCount(const ReportList& list) {
    return static_cast<int>(list.Lines().size());
}

} // namespace

ReportListAccessible::ReportListAccessible(ReportList* list)
    : QAccessibleWidget(list, QAccessible::List) {}

// The children live in Qt's accessibility cache under their ids, so they are removed there. An id
// of 0 marks a line that was never asked for.
ReportListAccessible::~ReportListAccessible() {
    for (QAccessible::Id id : lineIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

ReportList* ReportListAccessible::List() const {
    return static_cast<ReportList*>(widget());
}

int ReportListAccessible::childCount() const {
    return LineCount(*List());
}

QAccessibleInterface* ReportListAccessible::child(int index) const {
    // Callers lean on the null for an index out of range: -1 stands for no line in the choice and
    // in the watcher's previous line.
    if (index < 0 || index >= LineCount(*List()))
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (lineIds_.size() <= at)
        lineIds_.resize(at + 1, 0);
    // An id stays with its index when the report is cleared and written anew; the same child then
    // speaks for the line now at that index.
    if (lineIds_[at] == 0)
        lineIds_[at] =
            QAccessible::registerAccessibleInterface(new ReportLineAccessible(List(), index));
    return QAccessible::accessibleInterface(lineIds_[at]);
}

// Gives -1 for an interface of another kind, a line of another list, or a line the report no
// longer has.
int ReportListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* line = dynamic_cast<const ReportLineAccessible*>(child);
    return line && line->List() == List() && line->isValid() ? line->Line() : -1;
}

QAccessibleInterface* ReportListAccessible::childAt(int x, int y) const {
    // The point is in screen coordinates, like the rectangles it is compared with. Lines above the
    // first visible one lie over the list's top edge and are skipped.
    for (int i = List()->FirstVisible(); i < LineCount(*List()); ++i) {
        QAccessibleInterface* line = child(i);
        if (line->rect().contains(x, y))
            return line;
    }
    return nullptr;
}

QAccessible::State ReportListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Outside the collapsed window the list is not on screen, though it is not hidden.
    if (List()->visibleRegion().isEmpty())
        state.invisible = true;
    return state;
}

QAccessibleInterface* ReportListAccessible::focusChild() const {
    // Asks for the reader's line and not the chosen one, so a title or verdict reached with the
    // arrows counts as the focus while the choice stays on its row.
    const int line = List()->ReaderLine();
    return List()->hasFocus() && line >= 0 ? child(line) : nullptr;
}

ReportLineAccessible::ReportLineAccessible(ReportList* list, int line) : list_(list), line_(line) {}

// A line can outlive its text: after ClearLines its index is past the end and it is invalid, until
// enough lines are added again. The methods below test this before they read Lines().
bool ReportLineAccessible::isValid() const {
    return list_ && line_ < LineCount(*list_);
}

QWindow* ReportLineAccessible::window() const {
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ReportLineAccessible::parent() const {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QString ReportLineAccessible::text(QAccessible::Text t) const {
    if (!isValid() || t != QAccessible::Name)
        return {};
    const QString& line = list_->Lines()[static_cast<std::size_t>(line_)];
    // A rule gets an empty name, so its dashes are not spelled out; its role tells what it is.
    return IsReportRule(line) ? QString() : SpokenLine(list_->Lines(), line_);
}

QRect ReportLineAccessible::rect() const {
    if (!isValid())
        return {};
    const int height = std::max(1, QFontMetrics(list_->font()).height());
    const QRect bar = list_->VerticalBar();
    const int width = bar.isEmpty() ? list_->width() : bar.left();
    const QPoint topLeft = list_->mapToGlobal(QPoint(0, (line_ - list_->FirstVisible()) * height));
    return QRect(topLeft, QSize(width, height));
}

QAccessible::Role ReportLineAccessible::role() const {
    if (isValid() && IsReportRule(list_->Lines()[static_cast<std::size_t>(line_)]))
        return QAccessible::Separator;
    return QAccessible::ListItem;
}

QAccessible::State ReportLineAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool chosen = list_->SelectedLine() == line_;
    state.selected = chosen;
    state.focused = list_->ReaderLine() == line_ && list_->hasFocus();
    const int first = list_->FirstVisible();
    // VisibleLines counts whole lines, so a line cut by the bottom edge is reported as off screen.
    state.offscreen = line_ < first || line_ >= first + list_->VisibleLines();
    state.invisible = !list_->isVisible() || list_->visibleRegion().isEmpty();
    return state;
}

void WatchReportForAccessibility(ReportList& list) {
    InstallPlatformAccessibility();
    // The line chosen before, so that a screen reader hears it is no longer selected.
    QObject::connect(
        &list, &ReportList::SelectedLineChanged, &list, [&list, previous = -1](int line) mutable {
            const int before = previous;
            // Kept up to date before the test for a listening reader, so one that starts later
            // still hears the right line deselected.
            previous = line;
            if (!QAccessible::isActive())
                return;
            QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&list);
            // Before the first choice the previous line is -1, for which child gives null, and
            // nothing is deselected.
            if (QAccessibleInterface* old = before != line ? items->child(before) : nullptr) {
                QAccessibleEvent deselected(old, QAccessible::SelectionRemove);
                QAccessible::updateAccessibility(&deselected);
            }
            QAccessibleInterface* item = items->child(line);
            if (!item)
                return;
            QAccessibleEvent selection(item, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
            // The owner may choose lines while the focus is elsewhere; a focus event then would
            // pull the reader away from where the user is.
            if (list.hasFocus()) {
                QAccessibleEvent focus(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        });
}

void AnnounceReportFocus(ReportList& list) {
    if (!QAccessible::isActive())
        return;
    // After the list's own focus event, which Qt sends once the focus has moved: the chosen
    // row is where the student lands.
    QMetaObject::invokeMethod(
        &list, [&list] { AnnounceReportLineFocus(list, list.SelectedLine()); },
        Qt::QueuedConnection);
}

void AnnounceReportLineFocus(ReportList& list, int line) {
    // The focus is tested again here because the queued call may run after it has moved on.
    if (!QAccessible::isActive() || !list.hasFocus())
        return;
    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&list)->child(line)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void AnnounceReportLinesChanged(ReportList& list) {
    // Names the list and not the new line, telling the reader that the list's children have
    // changed. AddLine sends it for each line.
    QAccessibleEvent changed(&list, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}
