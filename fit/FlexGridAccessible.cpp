/*
 * Presents the grid to screen readers as a table whose cells are objects made on demand, with the
 * open cell editor as one more child after them. Qt reaches the table and the editor through
 * GridFactory(), which WatchGridForAccessibility() installs, and reaches the cells through
 * child(), which registers each one once and keeps its id. Two ways of counting meet here: the
 * grid's rows and columns, where 0 is a header, and the table interface's, which start at the
 * first data cell. The Announce functions and the handler for CurrentCellChanged send the events
 * that make a reader speak, and they look up the same cell objects.
 */
#include "fit/FlexGridAccessible.h"

#include "fit/CellEdit.h"
#include "fit/FlexGrid.h"
#include "platform/LineEditAccessible.h"

#include <QMetaObject>
#include <utility>

namespace {

constexpr int kCells = GridModel::kRows * GridModel::kCols;
constexpr int kDataRows = GridModel::kRows - GridModel::kFixedRows;
constexpr int kDataCols = GridModel::kCols - GridModel::kFixedCols;
constexpr int kDataCells = kDataRows * kDataCols;

// The children's order: the data cells first, row by row, as the table interface counts them
// (a screen reader works out a cell's row and column from its index so); then the column
// headers, the corner first, and the row headers.
int IndexOfCell(int row, int col) {
    if (row > 0 && col > 0)
        return (row - 1) * kDataCols + (col - 1);
    if (row == 0)
        return kDataCells + col;
    return kDataCells + GridModel::kCols + (row - 1);
}

// The inverse of IndexOfCell(); the two must change together, or a cell would report an index that
// leads to another cell. Index 99 gives 99 / 99 + 1 = 2 and 99 % 99 + 1 = 1, cell (2, 1).
std::pair<int, int> CellOfIndex(int index) {
    if (index < kDataCells)
        return {index / kDataCols + 1, index % kDataCols + 1};
    index -= kDataCells;
    if (index < GridModel::kCols)
        return {0, index};
    return {index - GridModel::kCols + 1, 0};
}

bool InBlock(const GridBlock& block, int row, int col) {
    return block.top <= row && row <= block.bottom && block.left <= col && col <= block.right;
}

// The cell editor stands inside the grid for a screen reader, as it does on screen: the table's
// child after its cells, the cell being typed in, so that going from a cell to the editor and
// back stays within the table, which is not introduced again.
class CellEditAccessible : public LineEditAccessible, public QAccessibleTableCellInterface {
  public:
    explicit CellEditAccessible(CCellEdit* edit) : LineEditAccessible(edit), edit_(edit) {}

    QAccessibleInterface* parent() const override {
        if (CMSFlexGrid* grid = Grid())
            return QAccessible::queryAccessibleInterface(grid);
        return LineEditAccessible::parent();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the caller gets a void pointer and reads it as the cell interface,
        // which lies at another address in this object than the line edit base.
        if (type == QAccessible::TableCellInterface && Grid())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return LineEditAccessible::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The headers are those of the cell beneath, asked from its own object, so the editor and
        // the cell name the same ones.
        return Cell() ? Cell()->columnHeaderCells() : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return Cell() ? Cell()->rowHeaderCells() : QList<QAccessibleInterface*>{};
    }
    // The current cell's position is read at each call, less one because the table interface
    // counts from the first data cell.
    int columnIndex() const override { return Grid() ? Grid()->Col() - 1 : -1; }
    int rowIndex() const override { return Grid() ? Grid()->Row() - 1 : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    CMSFlexGrid* Grid() const { return edit_->m_pGrid; }
    // The current cell, which the editor stands over.
    QAccessibleTableCellInterface* Cell() const {
        auto* table =
            Grid()
                ? dynamic_cast<FlexGridAccessible*>(QAccessible::queryAccessibleInterface(Grid()))
                : nullptr;
        // Null at any stage, whether no grid, no table object or no such cell, ends in a null
        // result, which the callers turn into an empty list.
        QAccessibleInterface* cell =
            table ? table->GridCell(Grid()->Row(), Grid()->Col()) : nullptr;
        return cell ? cell->tableCellInterface() : nullptr;
    }

    CCellEdit* edit_;
};

// Null for other objects lets Qt go on to its other factories. Qt takes over the interface
// returned here.
QAccessibleInterface* GridFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<CMSFlexGrid*>(object))
        return new FlexGridAccessible(grid);
    if (auto* edit = qobject_cast<CCellEdit*>(object))
        return new CellEditAccessible(edit);
    return nullptr;
}

} // namespace

FlexGridAccessible::FlexGridAccessible(CMSFlexGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

// The cells were registered with Qt in child(), so they are removed through Qt by id. An id of 0
// marks a cell that was not asked for.
FlexGridAccessible::~FlexGridAccessible() {
    for (QAccessible::Id id : cellIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

CMSFlexGrid* FlexGridAccessible::Grid() const {
    return static_cast<CMSFlexGrid*>(widget());
}

int FlexGridAccessible::childCount() const {
    // The count changes as the editor is set and cleared; child() and indexOfChild() use the same
    // condition and the same index, kCells.
    return Grid()->CellEditor() ? kCells + 1 : kCells;
}

QAccessibleInterface* FlexGridAccessible::child(int index) const {
    // The editor's index lies just past the cells, so it has to be handled before the range check,
    // which would refuse it.
    if (index == kCells && Grid()->CellEditor())
        return QAccessible::queryAccessibleInterface(Grid()->CellEditor());
    if (index < 0 || index >= kCells)
        return nullptr;
    // The list of ids is made at the first request for a cell and each cell object at its own
    // first request, so a grid that is not inspected costs neither.
    if (cellIds_.empty())
        cellIds_.assign(kCells, 0);
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        const auto [row, col] = CellOfIndex(index);
        id = QAccessible::registerAccessibleInterface(new FlexGridCellAccessible(Grid(), row, col));
    }
    // Looked up by id, so repeated requests give the same object and a reader can recognise a cell
    // it has met.
    return QAccessible::accessibleInterface(id);
}

// Takes grid coordinates, headers included, and gives null outside them; cellAt() is the
// counterpart for table coordinates.
QAccessibleInterface* FlexGridAccessible::GridCell(int row, int col) const {
    if (row < 0 || row >= GridModel::kRows || col < 0 || col >= GridModel::kCols)
        return nullptr;
    return child(IndexOfCell(row, col));
}

int FlexGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child && child->object() && child->object() == Grid()->CellEditor())
        return kCells;
    // A cell of another grid has a valid position too, so the grid is compared before the index is
    // worked out.
    const auto* cell = dynamic_cast<const FlexGridCellAccessible*>(child);
    if (!cell || cell->Grid() != Grid())
        return -1;
    return IndexOfCell(cell->GridRow(), cell->GridCol());
}

QAccessibleInterface* FlexGridAccessible::childAt(int x, int y) const {
    // The point arrives in screen coordinates, while the model works in those of the widget. Where
    // the model has no row or column, the base class answers.
    const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
    const int row = Grid()->Model().RowAt(local.y());
    const int col = Grid()->Model().ColAt(local.x());
    if (row < 0 || col < 0 || local.x() < 0 || local.y() < 0)
        return QAccessibleWidget::childAt(x, y);
    return GridCell(row, col);
}

// While the editor has the focus it is the focused child; otherwise the current cell is, whether
// or not the grid itself has the keyboard.
QAccessibleInterface* FlexGridAccessible::focusChild() const {
    if (QWidget* editor = Grid()->CellEditor(); editor && editor->hasFocus())
        return QAccessible::queryAccessibleInterface(editor);
    return GridCell(Grid()->Row(), Grid()->Col());
}

void* FlexGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Table coordinates start at the first data cell: (0, 0) is grid cell (1, 1). The range is checked
// before the shift, so the headers cannot be reached here.
QAccessibleInterface* FlexGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return GridCell(row + 1, column + 1);
}

int FlexGridAccessible::selectedCellCount() const {
    const GridBlock block = Grid()->Model().Selection();
    // Both ends belong to the block: rows 2 to 4 and columns 1 to 2 give 3 * 2 = 6.
    return (block.bottom - block.top + 1) * (block.right - block.left + 1);
}

QList<QAccessibleInterface*> FlexGridAccessible::selectedCells() const {
    const GridBlock block = Grid()->Model().Selection();
    QList<QAccessibleInterface*> cells;
    // Each cell of the block gets its object here if it had none, so a selection of the whole
    // sheet creates them for all the data cells.
    for (int row = block.top; row <= block.bottom; ++row)
        for (int col = block.left; col <= block.right; ++col)
            cells.append(GridCell(row, col));
    return cells;
}

QString FlexGridAccessible::columnDescription(int column) const {
    // Column 0 of the table is grid column 1, whose label stands in grid row 0.
    return QString::fromStdString(Grid()->TextMatrix(0, column + 1));
}

QString FlexGridAccessible::rowDescription(int row) const {
    return QString::fromStdString(Grid()->TextMatrix(row + 1, 0));
}

int FlexGridAccessible::columnCount() const {
    return GridModel::kCols - GridModel::kFixedCols;
}

int FlexGridAccessible::rowCount() const {
    return GridModel::kRows - GridModel::kFixedRows;
}

// A cell keeps its fixed place in the grid and no text of its own, so scrolling and edits need no
// update here; the answers are read from the grid when asked.
FlexGridCellAccessible::FlexGridCellAccessible(CMSFlexGrid* grid, int row, int col)
    : grid_(grid), row_(row), col_(col) {}

QWindow* FlexGridCellAccessible::window() const {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* FlexGridCellAccessible::parent() const {
    // A client may still hold a cell after its grid is gone, so the methods that use grid_ test it
    // first.
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString FlexGridCellAccessible::text(QAccessible::Text t) const {
    if (!grid_)
        return {};
    if (t == QAccessible::Description && IsDataCell())
        return QStringLiteral("Fila %1, columna %2").arg(row_).arg(col_);
    if (t != QAccessible::Name)
        return {};
    // The name is the stored text in full, even where the column is too narrow and the grid draws
    // it rounded.
    const QString text = QString::fromStdString(grid_->TextMatrix(row_, col_));
    // An empty cell says so: silence would leave a student in a new table unsure.
    return text.isEmpty() && IsDataCell() ? QStringLiteral("vacía") : text;
}

QRect FlexGridCellAccessible::rect() const {
    if (!grid_)
        return {};
    // Reckoned from the model's current scroll position and turned into screen coordinates. The
    // row height is kept in twips and so divided down to pixels, whereas the column width is asked
    // for in pixels. The result is not cut to the visible part of the grid.
    const GridModel& model = grid_->Model();
    const QPoint topLeft = grid_->mapToGlobal(QPoint(model.ColumnLeft(col_), model.RowTop(row_)));
    return QRect(topLeft, QSize(model.ColWidthPixels(col_),
                                GridModel::RowHeight(row_) / GridModel::kTwipsPerPixel));
}

// Row 0 is tested first, so the corner counts as a column header, in line with its place among the
// children.
QAccessible::Role FlexGridCellAccessible::role() const {
    if (row_ == 0)
        return QAccessible::ColumnHeader;
    if (col_ == 0)
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State FlexGridCellAccessible::state() const {
    QAccessible::State state;
    if (!grid_) {
        state.invalid = true;
        return state;
    }
    const GridModel& model = grid_->Model();
    // The headers do not scroll, so index 0 is left out of the first two tests. With the top row
    // at 5, row 3 is off screen and row header 0 is not.
    const bool scrolledAway =
        (row_ > 0 && row_ < model.TopRow()) || (col_ > 0 && col_ < model.LeftCol()) ||
        model.RowTop(row_) >= grid_->height() || model.ColumnLeft(col_) >= grid_->width();
    state.offscreen = scrolledAway;
    state.invisible = !grid_->isVisible();
    // Headers stop here: they can be neither focused nor selected.
    if (!IsDataCell())
        return state;
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // This asks for the grid's own focus, so while the editor has the keyboard the cell beneath it
    // is not reported as focused as well.
    state.focused = grid_->hasFocus() && model.Row() == row_ && model.Col() == col_;
    return state;
}

void* FlexGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Headers offer no cell interface, as the table's rows and columns count data cells only.
    if (type == QAccessible::TableCellInterface && IsDataCell())
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool FlexGridCellAccessible::isSelected() const {
    return grid_ && IsDataCell() && InBlock(grid_->Model().Selection(), row_, col_);
}

QList<QAccessibleInterface*> FlexGridCellAccessible::columnHeaderCells() const {
    // With the grid gone, parent() is null, the cast gives null and the list is empty.
    auto* table = dynamic_cast<FlexGridAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->GridCell(0, col_)}
                 : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> FlexGridCellAccessible::rowHeaderCells() const {
    auto* table = dynamic_cast<FlexGridAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->GridCell(row_, 0)}
                 : QList<QAccessibleInterface*>{};
}

void AnnounceGridCellChanged(CMSFlexGrid& grid, int row, int col) {
    // Leaves before a table or cell object is created when no assistive technology is in use.
    if (!QAccessible::isActive())
        return;
    auto* table = dynamic_cast<FlexGridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
    QAccessibleInterface* cell = table ? table->GridCell(row, col) : nullptr;
    if (!cell)
        return;
    // A client that keeps the cells' names reads the new one.
    QAccessibleEvent renamed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void AnnounceGridFocus(CMSFlexGrid& grid) {
    if (!QAccessible::isActive())
        return;
    // After the grid's own focus event, which Qt sends once the focus has moved.
    QMetaObject::invokeMethod(
        &grid,
        [&grid] {
            // The focus may have moved on before the queued call runs. The current cell is
            // likewise read now and not when the call was queued.
            if (!grid.hasFocus())
                return;
            auto* table =
                dynamic_cast<FlexGridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
            if (QAccessibleInterface* cell =
                    table ? table->GridCell(grid.Row(), grid.Col()) : nullptr) {
                QAccessibleEvent focus(cell, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        },
        Qt::QueuedConnection);
}

void WatchGridForAccessibility(CMSFlexGrid& grid) {
    // The factory is installed once per program, at the first grid, while the connection below is
    // made for each grid. The grid's constructor calls this, so the factory is there before a
    // client can ask for that grid's interface.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
    QObject::connect(&grid, &CMSFlexGrid::CurrentCellChanged, &grid, [&grid] {
        // Only the cell the keyboard is on is spoken; with no assistive technology listening,
        // Qt drops the event at once.
        if (!grid.hasFocus())
            return;
        auto* table =
            dynamic_cast<FlexGridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
        if (!table)
            return;
        // The signal comes after the model has moved, so Row() and Col() already name the new
        // cell.
        QAccessibleEvent focus(table->GridCell(grid.Row(), grid.Col()), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}
