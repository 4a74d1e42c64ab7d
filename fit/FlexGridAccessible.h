#pragma once
// The data grid in the accessibility tree: a table of 99 x 99 data cells under a header row and
// column, each cell named by its text, with its row and column headers; the current cell is
// the focused one and is announced each time it moves while the grid has the keyboard.

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

class CMSFlexGrid;

class FlexGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit FlexGridAccessible(CMSFlexGrid* grid);
    ~FlexGridAccessible() override;

    // Children are the grid's cells, headers included, row by row, then its cell editor.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The table of data cells, row and column 0 being the grid's first data row and column.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The cell at a grid row and column (headers at 0).
    QAccessibleInterface* GridCell(int row, int col) const;

  private:
    CMSFlexGrid* Grid() const;

    // The cells' interfaces, made when first asked for and registered with Qt's cache.
    mutable std::vector<QAccessible::Id> cellIds_;
};

class FlexGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    FlexGridCellAccessible(CMSFlexGrid* grid, int row, int col);

    bool isValid() const override { return !grid_.isNull(); }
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
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return col_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const CMSFlexGrid* Grid() const { return grid_.data(); }
    int GridRow() const { return row_; }
    int GridCol() const { return col_; }

  private:
    bool IsDataCell() const { return row_ > 0 && col_ > 0; }

    QPointer<CMSFlexGrid> grid_;
    int row_;
    int col_;
};

// Installs the grid's interface and announces the current cell as it moves.
void WatchGridForAccessibility(CMSFlexGrid& grid);
// Cell (row, col) of the grid has a new text.
void AnnounceGridCellChanged(CMSFlexGrid& grid, int row, int col);
// The grid took the focus: its current cell has it, for a screen reader.
void AnnounceGridFocus(CMSFlexGrid& grid);
