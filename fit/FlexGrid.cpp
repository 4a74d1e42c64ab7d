/*
 * Draws a table of texts with its headers and scroll bars, and turns mouse, wheel and key input
 * into moves of the current cell, the selection block, the view and the column widths. Texts,
 * positions and widths live in model_; the setters change it first, ask for a repaint and then
 * emit their signal, so a listener reads the new state. Refresh() carries the model's view to the
 * scroll bars and OnScrollBar() carries it back, with syncing_ keeping the two from feeding each
 * other. Picture() decides what a cell shows for both the painting and the tooltip, so they agree
 * on which texts are cut short.
 */
#include "fit/FlexGrid.h"

#include "fit/FlexGridAccessible.h"
#include "platform/FocusBack.h"
#include "platform/FontCache.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Dark cells to sit in the skin's black well; the current cell carries an amber frame.
const QColor kCellBackground(0, 0, 0);
const QColor kCellText(225, 230, 235);
// A text that is no number ("1,5,3", "1.2.3"): the table holds only its leading number, so the
// cell says it was not read as typed.
const QColor kUnreadText(255, 90, 90);
const QColor kGridLine(52, 58, 66);
const QColor kHeaderBackground(38, 42, 48);
const QColor kHeaderText(160, 168, 178);
const QColor kHeaderLit(60, 66, 76);
const QColor kSelection(0, 72, 92);
const QColor kCurrentFrame(255, 190, 40);
const QColor kCorner(30, 33, 38);
constexpr int kCellMargin = GridModel::kCellMargin;
// Headers are centred numbers of two digits at most: a narrow column still shows its number.
constexpr int kHeaderMargin = 1;
constexpr int kRowsPerWheelStep = 3;

// Arrow buttons of zero size leave the whole length of the bar to the handle, and the minimum
// lengths keep the handle large enough to grab.
const char* const kScrollBarStyle =
    "QScrollBar { background: #15181c; border: none; }"
    "QScrollBar::handle { background: #4a525c; border-radius: 3px; margin: 2px; }"
    "QScrollBar::handle:vertical { min-height: 14px; }"
    "QScrollBar::handle:horizontal { min-width: 14px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

std::unique_ptr<QScrollBar> MakeScrollBar(Qt::Orientation orientation, QWidget* parent) {
    auto bar = std::make_unique<QScrollBar>(orientation, parent);
    // Without a focus policy, a click on a bar leaves the keyboard where it was, in the grid or in
    // an open cell editor.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setStyleSheet(kScrollBarStyle);
    return bar;
}

} // namespace

// The scroll bars are children of the widget and also held by unique_ptr. The members go first on
// destruction, and a deleted child leaves its parent's list, so each bar is deleted once.
CMSFlexGrid::CMSFlexGrid(QWidget* parent)
    : QWidget(parent), vertical_(MakeScrollBar(Qt::Vertical, this)),
      horizontal_(MakeScrollBar(Qt::Horizontal, this)), metrics_(ControlFont()) {
    setFont(ControlFont());
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background before painting, so paintEvent() has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer changes over the header borders.
    setMouseTracking(true);
    // The widget's font and metrics_ both come from ControlFont(), so the summed advances and the
    // fallback in MeasureText() measure the same font. Entries below the blank stay 0 and are not
    // read.
    const QFontMetricsF exact(font());
    for (std::size_t code = ' '; code < advances_.size(); ++code)
        advances_[code] = exact.horizontalAdvance(QChar(static_cast<char16_t>(code)));
    // The vertical range is set once here, whereas the horizontal one depends on the column widths
    // and is set again in SyncScrollBars().
    vertical_->setRange(1, GridModel::kMaxTopRow);
    vertical_->setPageStep(GridModel::kRowsInView);
    connect(vertical_.get(), &QScrollBar::valueChanged, this, &CMSFlexGrid::OnScrollBar);
    connect(horizontal_.get(), &QScrollBar::valueChanged, this, &CMSFlexGrid::OnScrollBar);
    SyncScrollBars();
    WatchGridForAccessibility(*this);
}

// Defined here because destroying the unique_ptr members needs the full QScrollBar type, which the
// header only declares.
CMSFlexGrid::~CMSFlexGrid() = default;

void CMSFlexGrid::SetText(const std::string& text) {
    SetTextMatrix(model_.Row(), model_.Col(), text);
}

void CMSFlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    // Compared before the store, since afterwards the old text is gone; writing the same text
    // again is not announced to screen readers.
    const bool changed = model_.Text(row, col) != text;
    model_.SetText(row, col, text);
    update();
    if (changed)
        AnnounceGridCellChanged(*this, row, col);
}

void CMSFlexGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from the cell editor, the current cell has been said already.
    if (!FocusComingBackFromPart(*this))
        AnnounceGridFocus(*this);
}

// The repaint is asked for in either case, but the signal goes out only when the model reports a
// move, so setting the cell that is already current stays silent.
void CMSFlexGrid::SetCurrentCell(int row, int col, bool extend) {
    const bool moved = model_.MoveTo(row, col, extend);
    update();
    if (moved)
        emit CurrentCellChanged();
}

void CMSFlexGrid::SetTopRow(int row) {
    if (model_.SetTopRow(row)) {
        Refresh();
        emit Scrolled();
    }
}

void CMSFlexGrid::SetLeftCol(int col) {
    if (model_.SetLeftCol(col)) {
        Refresh();
        emit Scrolled();
    }
}

void CMSFlexGrid::SetColWidth(int col, int pixels) {
    // A narrower column can make the model scroll back to the left. The old left column is kept so
    // that Scrolled goes out just when that happened.
    const int leftCol = model_.LeftCol();
    if (!model_.SetColWidthPixels(col, pixels))
        return;
    Refresh();
    if (model_.LeftCol() != leftCol)
        emit Scrolled();
}

int CMSFlexGrid::WidestTextWidth(int col) const {
    return model_.WidestTextWidth(col, [this](std::string_view text) { return MeasureText(text); });
}

void CMSFlexGrid::Refresh() {
    SyncScrollBars();
    update();
}

// Rounds once, at the end: three characters of 6.6 pixels give 19.8 and so 20, where rounding each
// one first would give 21.
int CMSFlexGrid::MeasureText(std::string_view text) const {
    // Number texts are summed from a table of the characters' advances: shaping every
    // candidate the rule tries costs more than drawing the grid. For these characters the
    // rounded sum is what the shaped text measures.
    double width = 0;
    for (char c : text) {
        // As unsigned, the bytes of a UTF-8 sequence are 128 or more and fall outside the table.
        // One such byte, or a control character, sends the whole text to the font metrics, and the
        // sum so far is dropped.
        const auto code = static_cast<unsigned char>(c);
        if (code < ' ' || code >= advances_.size())
            return metrics_.horizontalAdvance(
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        width += advances_[code];
    }
    return static_cast<int>(std::lround(width));
}

// The width is the part of the column left of the vertical scroll bar, so a number in a column cut
// by the view's edge is fitted to what shows of it.
CellPicture CMSFlexGrid::Picture(int row, int col) const {
    return PictureOfCell(model_.Text(row, col), model_.TextWidth(col, CellsRight()),
                         [this](std::string_view text) { return MeasureText(text); });
}

QString CMSFlexGrid::ToolTipAt(QPoint position) const {
    if (position.x() >= CellsRight() || position.y() >= height() - kScrollBarSize)
        return {};
    const int row = model_.RowAt(position.y());
    const int col = model_.ColAt(position.x());
    // This covers the headers, which have index 0, and points beyond the last row or column, for
    // which the model answers with a negative index.
    if (row < 1 || col < 1)
        return {};
    return Picture(row, col).whole ? QString() : QString::fromStdString(model_.Text(row, col));
}

bool CMSFlexGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = ToolTipAt(help->pos());
    // A tip still open from another cell is closed here. Ignoring the event lets Qt offer it to
    // the parent widget.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}

// Both setRange() and setValue() can emit valueChanged at once. With syncing_ unset, OnScrollBar()
// would run while one bar still held its old value and would write that value back into the model.
void CMSFlexGrid::SyncScrollBars() {
    syncing_ = true;
    // The range comes before the value, because a bar clamps its value to its range: a left column
    // of 95 set under an old maximum of 90 would end up as 90.
    horizontal_->setRange(1, model_.MaxLeftCol());
    horizontal_->setPageStep(model_.ColsInView());
    vertical_->setValue(model_.TopRow());
    horizontal_->setValue(model_.LeftCol());
    syncing_ = false;
}

// Reached with syncing_ unset when the user moves a bar. Both values are read, whichever bar
// moved; the other one equals the model's and changes nothing.
void CMSFlexGrid::OnScrollBar() {
    if (syncing_)
        return;
    const bool rows = model_.SetTopRow(vertical_->value());
    const bool cols = model_.SetLeftCol(horizontal_->value());
    if (rows || cols) {
        update();
        emit Scrolled();
    }
}

// Both bars stop short by their thickness, which leaves the square at the bottom right that
// paintEvent() fills with kCorner.
void CMSFlexGrid::resizeEvent(QResizeEvent*) {
    const int s = kScrollBarSize;
    vertical_->setGeometry(width() - s, 0, s, height() - s);
    horizontal_->setGeometry(0, height() - s, width() - s, s);
}

// Paints in layers, each over the last: data cells, header bands, grid lines, then the current
// cell's frame. Only rows and columns in view are visited.
void CMSFlexGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int cellsRight = width() - kScrollBarSize;
    const int cellsBottom = height() - kScrollBarSize;
    p.fillRect(rect(), kCellBackground);
    p.fillRect(cellsRight, cellsBottom, kScrollBarSize, kScrollBarSize, kCorner);
    p.setClipRect(0, 0, cellsRight, cellsBottom);

    const GridBlock selection = model_.Selection();
    // A selection of one cell is not shaded, as the frame marks it already; its row and column
    // headers are lit all the same.
    const bool block = selection.top != selection.bottom || selection.left != selection.right;
    // The first column and row in view start where the headers end, so their edges give the
    // headers' size at any scroll position.
    const int headerRight = model_.ColumnLeft(model_.LeftCol());
    const int headerBottom = model_.RowTop(model_.TopRow());
    int lastRow = model_.TopRow();
    // Stops at the last row that begins inside the view, so a row cut by the bottom edge is still
    // drawn. The columns are found the same way.
    while (lastRow < GridModel::kLastRow && model_.RowTop(lastRow + 1) < cellsBottom)
        ++lastRow;
    int lastCol = model_.LeftCol();
    while (lastCol < GridModel::kLastCol && model_.ColumnLeft(lastCol + 1) < cellsRight)
        ++lastCol;

    // A cell ends where the next one starts. For the headers the next one is the first column or
    // row in view, since column 1 or row 1 may be scrolled away.
    const auto cellRect = [this](int row, int col) {
        const int left = model_.ColumnLeft(col);
        const int top = model_.RowTop(row);
        const int right =
            col == 0 ? model_.ColumnLeft(model_.LeftCol()) : model_.ColumnLeft(col + 1);
        const int bottom = row == 0 ? model_.RowTop(model_.TopRow()) : model_.RowTop(row + 1);
        return QRect(left, top, right - left, bottom - top);
    };
    // Texts stay inside their cell's margins; what does not fit is cut there.
    const auto drawText = [&p](const QRect& r, const std::string& text, Qt::Alignment align,
                               int margin = kCellMargin) {
        if (!text.empty())
            p.drawText(r.adjusted(margin, 0, -margin, 0), align | Qt::AlignVCenter,
                       QString::fromStdString(text));
    };

    // Data cells: selection shading, then each text as its column lets it show.
    p.setPen(kCellText);
    for (int row = model_.TopRow(); row <= lastRow; ++row) {
        for (int col = model_.LeftCol(); col <= lastCol; ++col) {
            const QRect r = cellRect(row, col);
            if (block && selection.top <= row && row <= selection.bottom && selection.left <= col &&
                col <= selection.right)
                p.fillRect(r, kSelection);
            // A column cut by the view's edge shows its texts in the part that shows.
            const QRect shown(r.topLeft(), QPoint(std::min(r.right(), cellsRight - 1), r.bottom()));
            const CellPicture picture = Picture(row, col);
            // The alignment also tells the two kinds of text apart: what is set to the right gets
            // the normal colour, the rest the colour for unread texts.
            p.setPen(picture.alignRight ? kCellText : kUnreadText);
            drawText(shown, picture.text, picture.alignRight ? Qt::AlignRight : Qt::AlignLeft);
        }
    }

    // Headers, lit where the selection runs.
    p.fillRect(0, 0, cellsRight, headerBottom, kHeaderBackground);
    p.fillRect(0, 0, headerRight, cellsBottom, kHeaderBackground);
    for (int col = model_.LeftCol(); col <= lastCol; ++col) {
        const QRect r = cellRect(0, col);
        if (selection.left <= col && col <= selection.right)
            p.fillRect(r, kHeaderLit);
        p.setPen(kHeaderText);
        drawText(r, model_.Text(0, col), Qt::AlignHCenter, kHeaderMargin);
    }
    for (int row = model_.TopRow(); row <= lastRow; ++row) {
        const QRect r = cellRect(row, 0);
        if (selection.top <= row && row <= selection.bottom)
            p.fillRect(r, kHeaderLit);
        p.setPen(kHeaderText);
        drawText(r, model_.Text(row, 0), Qt::AlignHCenter, kHeaderMargin);
    }

    // Grid lines at each cell's right and bottom edge.
    p.setPen(kGridLine);
    // Each line takes the last pixel of the cell before it. The first is the header's own edge,
    // and the round at lastCol + 1 closes the last column shown.
    for (int col = model_.LeftCol(); col <= lastCol + 1; ++col)
        p.drawLine(model_.ColumnLeft(col) - 1, 0, model_.ColumnLeft(col) - 1, cellsBottom);
    for (int row = model_.TopRow(); row <= lastRow + 1; ++row)
        p.drawLine(0, model_.RowTop(row) - 1, cellsRight, model_.RowTop(row) - 1);

    // The current cell, when it is shown.
    if (model_.Row() >= model_.TopRow() && model_.Col() >= model_.LeftCol()) {
        p.setClipRect(headerRight, headerBottom, cellsRight - headerRight,
                      cellsBottom - headerBottom);
        // The two adjustments together take one pixel off the right and bottom: a cell spanning
        // pixels 40 to 109 becomes 39 to 108 and then 40 to 108.
        const QRect r = cellRect(model_.Row(), model_.Col()).adjusted(-1, -1, -1, -1);
        p.setPen(QPen(kCurrentFrame, 2));
        p.drawRect(r.adjusted(1, 1, 0, 0));
    }
}

// Returns the column as x and the row as y. Clamping lets a drag that leaves the grid go on
// selecting up to the nearest cell shown.
QPoint CMSFlexGrid::CellAt(QPoint position) const {
    const int x =
        std::clamp(position.x(), model_.ColumnLeft(model_.LeftCol()), width() - kScrollBarSize - 1);
    const int y =
        std::clamp(position.y(), model_.RowTop(model_.TopRow()), height() - kScrollBarSize - 1);
    int row = model_.RowAt(y);
    int col = model_.ColAt(x);
    // After the clamp, a negative index means the empty space past the last row or column, which
    // counts as that last one.
    if (row < 0)
        row = GridModel::kLastRow;
    if (col < 0)
        col = GridModel::kLastCol;
    return QPoint(col, row);
}

// Borders can be grabbed in the header row alone; lower down the same x belongs to the data cells.
int CMSFlexGrid::BorderAt(QPoint position) const {
    if (position.y() < 0 || position.y() >= model_.RowTop(model_.TopRow()))
        return 0;
    return model_.BorderAt(position.x(), CellsRight());
}

void CMSFlexGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        emit RightPress(at);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Taking the focus commits an open cell editor before anything moves.
    setFocus(Qt::MouseFocusReason);
    // Tested before the cells, because the border also lies over a header cell and a press there
    // would select the whole column.
    if (const int col = BorderAt(at)) {
        resizingCol_ = col;
        // Keeps the border at the same distance from the pointer. With a column from 50 to 120
        // held at 117 the offset is 3; dragged to 137, the width becomes 137 + 3 - 50 = 90.
        grabOffset_ = model_.ColumnLeft(col + 1) - at.x();
        return;
    }
    const int row = model_.RowAt(at.y());
    const int col = model_.ColAt(at.x());
    if (row < 0 || col < 0)
        return;
    selecting_ = true;
    // A header selects its whole column or row; the corner, the whole sheet.
    if (row == 0 || col == 0) {
        // A press on column header 4 makes (1, 4) current and then runs the block down to the last
        // row. CurrentCellChanged goes out before the block is extended.
        SetCurrentCell(row == 0 ? 1 : row, col == 0 ? 1 : col);
        model_.SelectTo(row == 0 ? GridModel::kLastRow : row, col == 0 ? GridModel::kLastCol : col);
        // Cleared so that a small movement with the button still down does not shrink the block to
        // the cell under the pointer.
        selecting_ = false;
        update();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // The current cell stays as the block's fixed corner, so no change is signalled. selecting_
    // remains set, and a drag can carry the block further.
    if (extend) {
        model_.SelectTo(row, col);
        update();
        return;
    }
    SetCurrentCell(row, col);
}

void CMSFlexGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (resizingCol_ && (event->buttons() & Qt::LeftButton)) {
        SetColWidth(resizingCol_, at.x() + grabOffset_ - model_.ColumnLeft(resizingCol_));
        return;
    }
    // Reached when no border is held or the left button is already up, so a drag whose release was
    // not delivered here ends at the next move.
    resizingCol_ = 0;
    if (event->buttons() == Qt::NoButton) {
        if (BorderAt(at))
            setCursor(Qt::SplitHCursor);
        else
            unsetCursor();
    }
    // The release handler leaves selecting_ alone; it is cleared here by the first move without
    // the left button.
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        selecting_ = false;
        return;
    }
    const QPoint cell = CellAt(event->position().toPoint());
    // Moves within the same cell change nothing and cost no repaint.
    if (cell.y() != model_.RowSel() || cell.x() != model_.ColSel()) {
        model_.SelectTo(cell.y(), cell.x());
        update();
    }
}

void CMSFlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        resizingCol_ = 0;
}

// Qt sends this event in place of the second press, so away from a border the press is handled by
// hand before EditCell is emitted.
void CMSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int col = event->button() == Qt::LeftButton ? BorderAt(at) : 0;
    if (!col) {
        mousePressEvent(event);
        if (event->button() == Qt::LeftButton && model_.RowAt(at.y()) > 0 &&
            model_.ColAt(at.x()) > 0 && at.x() < CellsRight())
            emit EditCell();
        return;
    }
    // No drag begins here; the column is fitted to its text at once.
    resizingCol_ = 0;
    SetColWidth(col, WidestTextWidth(col));
}

void CMSFlexGrid::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // Shift and the arrows move the selection's other corner; plain arrows the current cell.
    const int row = extend ? model_.RowSel() : model_.Row();
    const int col = extend ? model_.ColSel() : model_.Col();
    // The target is reckoned without regard to the table's ends: Left in column 1 gives 0. It goes
    // to the model as it is.
    int toRow = row;
    int toCol = col;
    switch (event->key()) {
    case Qt::Key_Left:
        toCol = col - 1;
        break;
    case Qt::Key_Right:
        toCol = col + 1;
        break;
    case Qt::Key_Up:
        toRow = row - 1;
        break;
    case Qt::Key_Down:
        toRow = row + 1;
        break;
    case Qt::Key_PageUp:
        toRow = row - GridModel::kRowsInView;
        break;
    case Qt::Key_PageDown:
        toRow = row + GridModel::kRowsInView;
        break;
    case Qt::Key_Home:
        toCol = 1;
        if (event->modifiers() & Qt::ControlModifier)
            toRow = 1;
        break;
    case Qt::Key_End:
        toCol = GridModel::kLastCol;
        if (event->modifiers() & Qt::ControlModifier)
            toRow = GridModel::kLastRow;
        break;
    default: {
        const QString text = event->text();
        // Character 8 is what the Backspace key delivers. Other keys are ignored, so Qt passes
        // them on to the parent.
        if (text.size() == 1 &&
            (text[0].isDigit() || text[0] == QLatin1Char('-') || text[0] == QLatin1Char('.') ||
             text[0] == QLatin1Char(',') || text[0] == QChar(8))) {
            emit KeyPress(text[0]);
            return;
        }
        event->ignore();
        return;
    }
    }
    if (extend) {
        // Extending the block does not move the current cell, so CurrentCellChanged is not emitted
        // on this path.
        model_.SelectTo(toRow, toCol);
        // The moving corner stays in view as the current cell does.
        if (model_.KeepInView(model_.RowSel(), model_.ColSel())) {
            SyncScrollBars();
            emit Scrolled();
        }
        update();
        return;
    }
    SetCurrentCell(toRow, toCol);
}

void CMSFlexGrid::wheelEvent(QWheelEvent* event) {
    // One notch of a usual wheel is 120 units, positive when turned away from the user: 240 gives
    // 2 steps and moves the view 6 rows up.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        SetTopRow(model_.TopRow() - steps * kRowsPerWheelStep);
}
