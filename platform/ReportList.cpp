/*
 * Keeps the report's lines with the widths measured as each was added, and paints from first_ down
 * until the text area is full. Wheel, keys, thumb drags and track clicks all end in ScrollTo or
 * ScrollSidewaysTo, which hold the position inside limits worked out afresh from the content, the
 * size and the bars needed. The choice changes through SelectLine, whose signal also drives the
 * screen reader's announcements. A second position, readerLine_, overrides the choice for the
 * reader alone while it is 0 or more. Lines have to be added after the font is set, because their
 * widths are not measured again.
 */
#include "platform/ReportList.h"

#include "layout/DialogUnits.h"
#include "platform/FocusMark.h"
#include "platform/FontCache.h"
#include "platform/ReportColumns.h"
#include "platform/ReportListAccessible.h"
#include "platform/ReportReader.h"
#include "platform/ReportScrollBar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kTextLeft = 2; // a small margin, as the classic list box keeps
constexpr int kBarThickness = 6;
constexpr int kLinesPerWheelNotch = 3;
constexpr int kWheelNotch = 120; // angle delta of one notch, in eighths of a degree

// Shares of the text colour mixed into the background: the dimmed text still reads on a
// projector, the thumb stands out from its track, the track from the list.
constexpr int kDimmedShare = 60;
constexpr int kThumbShare = 60;
constexpr int kTrackShare = 22;
// The chosen line's background: dark enough that its text keeps its contrast.
constexpr int kSelectionShare = 28;

// Blends each channel by itself in whole numbers, rounding down. The default text (120, 255, 0) at
// 60 percent over black gives 120 * 60 / 100 = 72 and 255 * 60 / 100 = 153, so (72, 153, 0).
QRgb Mix(QRgb text, QRgb background, int textPercent) {
    const auto channel = [&](int t, int b) {
        return (t * textPercent + b * (100 - textPercent)) / 100;
    };
    return qRgb(channel(qRed(text), qRed(background)), channel(qGreen(text), qGreen(background)),
                channel(qBlue(text), qBlue(background)));
}

} // namespace

ReportList::ReportList(QWidget* parent) : QWidget(parent) {
    setFont(ControlFont());
    // Qt no longer erases the background before a paint, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives it the keyboard, for scrolling and copying; it is no tab stop.
    setFocusPolicy(Qt::ClickFocus);
    // Connected here, before an owner can choose a line, so the watcher knows the previous choice
    // from the first one on.
    WatchReportForAccessibility(*this);
}

// Colours, TAB stops and dimming survive; only the content, its measured widths, the scroll
// position and the choice go. The choice is dropped without SelectedLineChanged, so an owner that
// follows the signal hears nothing of it.
void ReportList::ClearLines() {
    lines_.clear();
    widestCells_.clear();
    widestLine_ = 0;
    first_ = 0;
    left_ = 0;
    selectableCount_ = 0;
    selected_ = -1;
    readerLine_ = -1;
    update();
}

// A negative count is taken as 0. The old choice is dropped without a signal even if its line is
// still in the new run.
void ReportList::SetSelectableLines(int first, int count) {
    selectableFirst_ = first;
    selectableCount_ = std::max(0, count);
    selected_ = -1;
    readerLine_ = -1;
    update();
}

void ReportList::SelectLine(int line) {
    if (selectableCount_ == 0)
        return;
    // The count is at least 1 here, so the upper bound is never below the lower one, as std::clamp
    // requires. With first 3 and count 5 the rows are 3 to 7, and a request for 9 chooses 7.
    const int chosen = std::clamp(line, selectableFirst_, selectableFirst_ + selectableCount_ - 1);
    if (chosen == selected_)
        return;
    // Both fields are settled before the signal goes out, so a slot that asks ReaderLine() already
    // gets the new row.
    readerLine_ = -1;
    selected_ = chosen;
    update();
    emit SelectedLineChanged(chosen);
}

void ReportList::MoveSelectionTo(int line) {
    SelectLine(line);
    // Scrolls to selected_ and not to the line asked for, since SelectLine may have clamped it:
    // Down on the last row asks for one line too many and stays there.
    ScrollToShow(selected_);
}

void ReportList::ScrollToShow(int line) {
    if (line < first_)
        ScrollTo(line);
    else if (line >= first_ + VisibleLines())
        ScrollTo(line - VisibleLines() + 1);
}

void ReportList::StepReaderLine(bool down) {
    // With nothing chosen and nothing read yet, reading starts at the top.
    const int from = ReaderLine();
    // The last argument is the direction; while the reader is nowhere (from is -1) even Up counts
    // as a step down.
    const ReaderStep step =
        StepReader(lines_, selectableFirst_, selectableCount_, from, down || from < 0);
    if (step.line < 0)
        return;
    if (step.isRow)
        return LandOnRow(step.line);
    // Only readerLine_ changes and selected_ keeps its row. The field is set and the line scrolled
    // into view before the announcement, so that the line's focused and offscreen states are right
    // when the reader asks for them.
    readerLine_ = step.line;
    ScrollToShow(step.line);
    AnnounceReportLineFocus(*this, step.line);
}

void ReportList::LandOnRow(int row) {
    // Remembered before the reset, because it decides below whether the reader must be told. A new
    // row is announced through SelectLine's signal; a return to the row already chosen gives no
    // signal, so it is announced here, and only if the reader had really left the rows.
    const bool away = readerLine_ >= 0;
    readerLine_ = -1;
    if (row != selected_)
        return MoveSelectionTo(row);
    ScrollToShow(row);
    if (away)
        AnnounceReportLineFocus(*this, row);
}

QRgb ReportList::SelectionColour() const {
    return Mix(text_, background_, kSelectionShare);
}

// Replaces all earlier stops. The stops take part in the content's width, so the sideways position
// may now be too far and is clamped again.
void ReportList::SetTabStops(const std::vector<int>& stopsInDialogUnits) {
    stopsPx_.clear();
    for (int stop : stopsInDialogUnits)
        stopsPx_.push_back(DluToPixelX(stop));
    ClampScroll();
    update();
}

// Measures the line once, here, so that painting and scrolling need not go through the whole
// report. Adding only makes the report longer or wider, so the scroll positions stay within their
// limits without a clamp.
void ReportList::AddLine(const std::string& utf8) {
    const QString line = QString::fromStdString(utf8);
    lines_.push_back(line);
    const QFontMetrics metrics(font());
    if (!line.contains(QLatin1Char('\t'))) {
        // A rule is left out of the width, since paintEvent draws it as long as the report or the
        // view needs.
        if (!IsReportRule(line))
            widestLine_ = std::max(widestLine_, metrics.horizontalAdvance(line));
    } else {
        // Empty cells are kept, so "a", TAB, TAB, "b" makes three cells and "b" is measured in the
        // third column. widestCells_ grows to the longest row seen, and paintEvent counts on it to
        // have a start for every cell.
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (widestCells_.size() < static_cast<std::size_t>(cells.size()))
            widestCells_.resize(static_cast<std::size_t>(cells.size()), 0);
        for (qsizetype k = 0; k < cells.size(); ++k) {
            int& widest = widestCells_[static_cast<std::size_t>(k)];
            widest = std::max(widest, metrics.horizontalAdvance(cells[k]));
        }
    }
    update();
    AnnounceReportLinesChanged(*this);
}

void ReportList::SetColours(QRgb text, QRgb background) {
    text_ = text;
    background_ = background;
    update();
}

void ReportList::SetDimmed(bool dimmed) {
    if (dimmed == dimmed_)
        return;
    dimmed_ = dimmed;
    update();
}

// Dimming touches the text alone: the selection, the thumb and the track are mixed from text_
// itself and keep their shade.
QRgb ReportList::TextColour() const {
    return dimmed_ ? Mix(text_, background_, kDimmedShare) : text_;
}

QRgb ReportList::ThumbColour() const {
    return Mix(text_, background_, kThumbShare);
}

QRgb ReportList::TrackColour() const {
    return Mix(text_, background_, kTrackShare);
}

int ReportList::Gap() const {
    // Two blanks between the widest cell of a column and the next column: a usual report
    // still fits the list whole.
    return QFontMetrics(font()).horizontalAdvance(QStringLiteral("  "));
}

// The width of four digits, and at least 1 so that a key or a notch still moves the report if the
// font measures nothing.
int ReportList::SidewaysStep() const {
    return std::max(1, QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000")));
}

std::vector<int> ReportList::ColumnStarts() const {
    // The leading :: picks the free function; without it the name would mean this member, which
    // takes no arguments.
    return ::ColumnStarts(widestCells_, stopsPx_, Gap());
}

int ReportList::ContentWidth() const {
    int widest = widestLine_;
    // The last column ends furthest right among the cells. If it starts at 48 and its widest cell
    // is 30, the cells end at 78; with no wider line without TABs the result is 2 + 78 = 80.
    if (!widestCells_.empty())
        widest = std::max(widest, ColumnStarts().back() + widestCells_.back());
    // No margin on the right: the bar's edge or the list's frame keeps the last cell apart.
    return kTextLeft + widest;
}

// At least 1, because VisibleLines and mousePressEvent divide by it. ReportLineAccessible::rect
// works out the same height on its own, so the two must change together.
int ReportList::LineHeight() const {
    return std::max(1, QFontMetrics(font()).height());
}

ReportList::Bars ReportList::NeededBars() const {
    // Each bar takes room from the other direction, so a second look settles both.
    Bars bars;
    // Take a list 200 wide and 100 high with 11 lines of 10 pixels, 198 wide. The first pass finds
    // 110 > 100 and asks for the vertical bar, but still compares 198 with 200; the second has 194
    // left and asks for the horizontal bar too. A bar found in the first pass is never dropped in
    // the second, so a third would change nothing.
    for (int pass = 0; pass < 2; ++pass) {
        const int textHeight = height() - (bars.horizontal ? kBarThickness : 0);
        const int textWidth = width() - (bars.vertical ? kBarThickness : 0);
        // A list too small to keep any text beside a bar shows none.
        bars.vertical =
            width() > kBarThickness && static_cast<int>(lines_.size()) * LineHeight() > textHeight;
        bars.horizontal = height() > kBarThickness && ContentWidth() > textWidth;
    }
    return bars;
}

QRect ReportList::TextArea() const {
    const Bars bars = NeededBars();
    return QRect(0, 0, std::max(0, width() - (bars.vertical ? kBarThickness : 0)),
                 std::max(0, height() - (bars.horizontal ? kBarThickness : 0)));
}

QRect ReportList::VerticalBar() const {
    if (!NeededBars().vertical)
        return {};
    const QRect text = TextArea();
    // QRect's right() is the last column inside, so the bar starts one pixel after it. It is only
    // as tall as the text, which leaves the corner free when both bars show.
    return QRect(text.right() + 1, 0, kBarThickness, text.height());
}

QRect ReportList::HorizontalBar() const {
    if (!NeededBars().horizontal)
        return {};
    const QRect text = TextArea();
    return QRect(0, text.bottom() + 1, text.width(), kBarThickness);
}

// Counts whole lines only: 100 pixels at 15 a line are 6, though a part of the seventh is painted.
// The minimum of 1 keeps paging and ScrollToShow working in a list lower than one line.
int ReportList::VisibleLines() const {
    return std::max(1, TextArea().height() / LineHeight());
}

// The top line at which the report's end is in view: 20 lines with 6 visible give 14. It is 0 when
// everything fits.
int ReportList::LastFirst() const {
    return std::max(0, static_cast<int>(lines_.size()) - VisibleLines());
}

int ReportList::LastLeft() const {
    return std::max(0, ContentWidth() - TextArea().width());
}

// Callers may pass positions outside the report, such as first_ - page or the number of lines for
// End; the clamp makes them the nearest end. Nothing is repainted when the position stays the
// same.
void ReportList::ScrollTo(int firstLine) {
    const int first = std::clamp(firstLine, 0, LastFirst());
    if (first == first_)
        return;
    first_ = first;
    update();
}

void ReportList::ScrollSidewaysTo(int leftOffset) {
    const int left = std::clamp(leftOffset, 0, LastLeft());
    if (left == left_)
        return;
    left_ = left;
    update();
}

void ReportList::ClampScroll() {
    ScrollTo(first_);
    ScrollSidewaysTo(left_);
}

void ReportList::resizeEvent(QResizeEvent* event) {
    // A list that grows has a smaller last position, so a report scrolled to its end moves down to
    // fill the new room.
    ClampScroll();
    QWidget::resizeEvent(event);
}

QString ReportList::PlainText() const {
    QString text;
    for (const QString& line : lines_)
        text += line + QLatin1Char('\n');
    return text;
}

void ReportList::wheelEvent(QWheelEvent* event) {
    int vertical = event->angleDelta().y();
    int sideways = event->angleDelta().x();
    if (event->modifiers() & Qt::ShiftModifier) {
        // With Shift the vertical turn is added to the sideways one and no longer scrolls the
        // lines.
        sideways += vertical;
        vertical = 0;
    }
    // Fine wheels and touchpads send parts of a notch, so the parts are summed until a whole one
    // is there. Three turns of 50 make 150: one notch, 3 lines up, and 30 is kept for the next
    // event. Division rounds towards zero, so turns the other way add up alike.
    wheelRemainder_ += vertical;
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0)
        ScrollTo(first_ - notches * kLinesPerWheelNotch);

    // A notch away from the user, or to the left, shows what lies to the left.
    sidewaysWheelRemainder_ += sideways;
    const int sidewaysNotches = sidewaysWheelRemainder_ / kWheelNotch;
    sidewaysWheelRemainder_ -= sidewaysNotches * kWheelNotch;
    if (sidewaysNotches != 0)
        ScrollSidewaysTo(left_ - sidewaysNotches * SidewaysStep());
    // Taken even at the end of the report, so the turn does not go on to scroll a parent.
    event->accept();
}

// The order of the tests decides who gets a key: copying first, then the screen reader's Up and
// Down, then the choice if there is one, and last plain scrolling. Page Up, Page Down, Left and
// Right scroll even with a row chosen.
void ReportList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(PlainText());
        return;
    }
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Without a screen reader the lines beyond the rows are only scrolled to.
    if (upOrDown && QAccessible::isActive() && !lines_.empty())
        return StepReaderLine(event->key() == Qt::Key_Down);
    if (selected_ >= 0) {
        switch (event->key()) {
        case Qt::Key_Up:
            return MoveSelectionTo(selected_ - 1);
        case Qt::Key_Down:
            return MoveSelectionTo(selected_ + 1);
        // The first row with the title and header above it; the last with the verdict.
        case Qt::Key_Home:
            // LandOnRow may scroll to show its row, so the ScrollTo after it has the last word on
            // the position. End does the same with the last row, and its line count is clamped to
            // LastFirst().
            LandOnRow(selectableFirst_);
            return ScrollTo(0);
        case Qt::Key_End:
            LandOnRow(selectableFirst_ + selectableCount_ - 1);
            return ScrollTo(static_cast<int>(lines_.size()));
        default:
            break;
        }
    }
    const int page = std::max(1, VisibleLines() - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        ScrollTo(first_ - 1);
        return;
    case Qt::Key_Down:
        ScrollTo(first_ + 1);
        return;
    case Qt::Key_Left:
        ScrollSidewaysTo(left_ - SidewaysStep());
        return;
    case Qt::Key_Right:
        ScrollSidewaysTo(left_ + SidewaysStep());
        return;
    case Qt::Key_PageUp:
        ScrollTo(first_ - page);
        return;
    case Qt::Key_PageDown:
        ScrollTo(first_ + page);
        return;
    case Qt::Key_Home:
        ScrollTo(0);
        return;
    case Qt::Key_End:
        ScrollTo(static_cast<int>(lines_.size()));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ReportList::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const QRect vertical = VerticalBar();
    const QRect horizontal = HorizontalBar();
    if (event->button() != Qt::LeftButton || !(vertical.contains(at) || horizontal.contains(at))) {
        // A press on a choosable line chooses it; presses on the text still belong to the
        // window, as they always have.
        if (event->button() == Qt::LeftButton && TextArea().contains(at)) {
            const int line = first_ + at.y() / LineHeight();
            if (line >= selectableFirst_ && line < selectableFirst_ + selectableCount_)
                MoveSelectionTo(line);
        }
        event->ignore();
        return;
    }
    // Set for a press on the track too, which starts no drag, so that its release is also kept
    // from the window.
    barPressed_ = true;
    if (vertical.contains(at)) {
        const ThumbSpan thumb =
            ThumbOf(static_cast<int>(lines_.size()), VisibleLines(), first_, vertical.height());
        const int along = at.y() - vertical.top();
        const int page = std::max(1, VisibleLines() - 1);
        if (along < thumb.start)
            ScrollTo(first_ - page);
        else if (along >= thumb.start + thumb.length)
            ScrollTo(first_ + page);
        else {
            drag_ = Drag::Vertical;
            // The grip keeps the thumb from jumping under the pointer: pressed at 25 on a thumb
            // that starts at 20, it is 5, and a move to 40 then puts the start at 35.
            dragGrip_ = along - thumb.start;
        }
    } else {
        const int visible = TextArea().width();
        const ThumbSpan thumb = ThumbOf(ContentWidth(), visible, left_, horizontal.width());
        const int along = at.x() - horizontal.left();
        if (along < thumb.start)
            ScrollSidewaysTo(left_ - visible);
        else if (along >= thumb.start + thumb.length)
            ScrollSidewaysTo(left_ + visible);
        else {
            drag_ = Drag::Horizontal;
            dragGrip_ = along - thumb.start;
        }
    }
    event->accept();
}

void ReportList::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    switch (drag_) {
    case Drag::None:
        event->ignore();
        return;
    case Drag::Vertical: {
        const QRect bar = VerticalBar();
        // The bar is measured again at each move, since the content or the size may have changed
        // during the drag. A pointer beyond the track's ends does no harm to the position, which
        // ScrollTo clamps.
        ScrollTo(FirstForThumbAt(at.y() - bar.top() - dragGrip_, static_cast<int>(lines_.size()),
                                 VisibleLines(), bar.height()));
        break;
    }
    case Drag::Horizontal: {
        const QRect bar = HorizontalBar();
        ScrollSidewaysTo(FirstForThumbAt(at.x() - bar.left() - dragGrip_, ContentWidth(),
                                         TextArea().width(), bar.width()));
        break;
    }
    }
    event->accept();
}

void ReportList::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release of a press the bars took is the list's; any other ends the window's.
    if (!barPressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    barPressed_ = false;
    // A drag begins only with a press on a bar, so both end together; left set, later moves would
    // go on scrolling.
    drag_ = Drag::None;
    event->accept();
}

void ReportList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(background_));
    const QRect area = TextArea();
    painter.save();
    // Keeps a half-visible last line, and cells that run past the right edge, from being drawn
    // over the bars.
    painter.setClipRect(area);
    painter.setPen(QColor::fromRgb(TextColour()));
    const QFontMetrics metrics(font());
    const std::vector<int> starts = ColumnStarts();
    const int left = kTextLeft - left_;
    // A rule reaches the end of the report, or the right edge of the view if that is further.
    const int ruleEnd = std::max(ContentWidth(), left_ + area.width());
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(first_); i < lines_.size(); ++i) {
        // Stops at the first line that starts below the text area, so a line cut by the bottom
        // edge is still drawn.
        if (y >= area.height())
            break;
        const QString& line = lines_[i];
        if (static_cast<int>(i) == selected_)
            painter.fillRect(QRect(0, y, area.width(), LineHeight()),
                             QColor::fromRgb(SelectionColour()));
        // drawText takes the baseline, not the top, hence the ascent.
        const int baseline = y + metrics.ascent();
        if (IsReportRule(line)) {
            const int dash = std::max(1, metrics.horizontalAdvance(QLatin1Char('-')));
            // The division rounds down and one more dash covers the rest: 200 pixels at 7 a dash
            // give 28 + 1 = 29 dashes, 203 pixels.
            painter.drawText(left, baseline, QString(ruleEnd / dash + 1, QLatin1Char('-')));
        } else if (!line.contains(QLatin1Char('\t'))) {
            painter.drawText(left, baseline, line);
        } else {
            const QStringList cells = line.split(QLatin1Char('\t'));
            for (qsizetype k = 0; k < cells.size(); ++k)
                painter.drawText(left + starts[static_cast<std::size_t>(k)], baseline, cells[k]);
        }
        y += LineHeight();
    }
    // Lifts the clip, which would cut off the bars and the frame around the whole list.
    painter.restore();
    PaintBars(painter);
    // With the keyboard's focus (a Tab stop in the solver) the list is framed in the mark.
    if (hasFocus()) {
        painter.setPen(QColor::fromRgb(kFocusMarkColour));
        // A one-pixel outline drawn by drawRect is one pixel wider and higher than its rectangle,
        // so the rectangle is made smaller to keep the right and bottom edges inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ReportList::focusInEvent(QFocusEvent* event) {
    // The focus comes back to the chosen row, wherever the reader was.
    readerLine_ = -1;
    QWidget::focusInEvent(event);
    AnnounceReportFocus(*this);
    update();
}

void ReportList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Repaints to take the frame away. readerLine_ is left as it is until the focus comes back.
    update();
}

void ReportList::PaintBars(QPainter& painter) const {
    const QColor track = QColor::fromRgb(TrackColour());
    const QColor thumbColour = QColor::fromRgb(ThumbColour());
    if (const QRect bar = VerticalBar(); !bar.isEmpty()) {
        painter.fillRect(bar, track);
        const ThumbSpan thumb =
            ThumbOf(static_cast<int>(lines_.size()), VisibleLines(), first_, bar.height());
        // One pixel of track on each side keeps the thumb slim.
        painter.fillRect(
            QRect(bar.left() + 1, bar.top() + thumb.start, bar.width() - 2, thumb.length),
            thumbColour);
    }
    if (const QRect bar = HorizontalBar(); !bar.isEmpty()) {
        painter.fillRect(bar, track);
        const ThumbSpan thumb = ThumbOf(ContentWidth(), TextArea().width(), left_, bar.width());
        painter.fillRect(
            QRect(bar.left() + thumb.start, bar.top() + 1, thumb.length, bar.height() - 2),
            thumbColour);
    }
    // Neither bar covers the square where they meet, so it is filled as track.
    if (!VerticalBar().isEmpty() && !HorizontalBar().isEmpty())
        painter.fillRect(
            QRect(VerticalBar().left(), HorizontalBar().top(), kBarThickness, kBarThickness),
            track);
}
