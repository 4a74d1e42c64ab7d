#include "fit/FlexGridAccessible.h"

#include "fit/FlexGrid.h"

namespace {

constexpr int kCells = GridModel::kRows * GridModel::kCols;

bool InBlock(const GridBlock& block, int row, int col) {
    return block.top <= row && row <= block.bottom && block.left <= col && col <= block.right;
}

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<CMSFlexGrid*>(object))
        return new FlexGridAccessible(grid);
    return nullptr;
}

} // namespace

FlexGridAccessible::FlexGridAccessible(CMSFlexGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

FlexGridAccessible::~FlexGridAccessible() {
    for (QAccessible::Id id : cellIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

CMSFlexGrid* FlexGridAccessible::Grid() const {
    return static_cast<CMSFlexGrid*>(widget());
}

int FlexGridAccessible::childCount() const {
    return kCells;
}

QAccessibleInterface* FlexGridAccessible::child(int index) const {
    if (index < 0 || index >= kCells)
        return nullptr;
    if (cellIds_.empty())
        cellIds_.assign(kCells, 0);
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new FlexGridCellAccessible(Grid(), index / GridModel::kCols, index % GridModel::kCols));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* FlexGridAccessible::GridCell(int row, int col) const {
    if (row < 0 || row >= GridModel::kRows || col < 0 || col >= GridModel::kCols)
        return nullptr;
    return child(row * GridModel::kCols + col);
}

int FlexGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const FlexGridCellAccessible*>(child);
    if (!cell || cell->Grid() != Grid())
        return -1;
    return cell->GridRow() * GridModel::kCols + cell->GridCol();
}

QAccessibleInterface* FlexGridAccessible::childAt(int x, int y) const {
    const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
    const int row = Grid()->Model().RowAt(local.y());
    const int col = Grid()->Model().ColAt(local.x());
    if (row < 0 || col < 0 || local.x() < 0 || local.y() < 0)
        return QAccessibleWidget::childAt(x, y);
    return GridCell(row, col);
}

QAccessibleInterface* FlexGridAccessible::focusChild() const {
    return GridCell(Grid()->Row(), Grid()->Col());
}

void* FlexGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* FlexGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return GridCell(row + 1, column + 1);
}

int FlexGridAccessible::selectedCellCount() const {
    const GridBlock block = Grid()->Model().Selection();
    return (block.bottom - block.top + 1) * (block.right - block.left + 1);
}

QList<QAccessibleInterface*> FlexGridAccessible::selectedCells() const {
    const GridBlock block = Grid()->Model().Selection();
    QList<QAccessibleInterface*> cells;
    for (int row = block.top; row <= block.bottom; ++row)
        for (int col = block.left; col <= block.right; ++col)
            cells.append(GridCell(row, col));
    return cells;
}

QString FlexGridAccessible::columnDescription(int column) const {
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

FlexGridCellAccessible::FlexGridCellAccessible(CMSFlexGrid* grid, int row, int col)
    : grid_(grid), row_(row), col_(col) {}

QWindow* FlexGridCellAccessible::window() const {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* FlexGridCellAccessible::parent() const {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString FlexGridCellAccessible::text(QAccessible::Text t) const {
    if (!grid_ || t != QAccessible::Name)
        return {};
    return QString::fromStdString(grid_->TextMatrix(row_, col_));
}

QRect FlexGridCellAccessible::rect() const {
    if (!grid_)
        return {};
    const GridModel& model = grid_->Model();
    const QPoint topLeft = grid_->mapToGlobal(QPoint(model.ColumnLeft(col_), model.RowTop(row_)));
    return QRect(topLeft, QSize(model.ColWidthPixels(col_),
                                GridModel::RowHeight(row_) / GridModel::kTwipsPerPixel));
}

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
    const bool scrolledAway =
        (row_ > 0 && row_ < model.TopRow()) || (col_ > 0 && col_ < model.LeftCol()) ||
        model.RowTop(row_) >= grid_->height() || model.ColumnLeft(col_) >= grid_->width();
    state.offscreen = scrolledAway;
    state.invisible = !grid_->isVisible();
    if (!IsDataCell())
        return state;
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    state.focused = grid_->hasFocus() && model.Row() == row_ && model.Col() == col_;
    return state;
}

void* FlexGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface && IsDataCell())
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool FlexGridCellAccessible::isSelected() const {
    return grid_ && IsDataCell() && InBlock(grid_->Model().Selection(), row_, col_);
}

QList<QAccessibleInterface*> FlexGridCellAccessible::columnHeaderCells() const {
    auto* table = dynamic_cast<FlexGridAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->GridCell(0, col_)}
                 : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> FlexGridCellAccessible::rowHeaderCells() const {
    auto* table = dynamic_cast<FlexGridAccessible*>(parent());
    return table ? QList<QAccessibleInterface*>{table->GridCell(row_, 0)}
                 : QList<QAccessibleInterface*>{};
}

void WatchGridForAccessibility(CMSFlexGrid& grid) {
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
        QAccessibleEvent focus(table->GridCell(grid.Row(), grid.Col()), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}
