#pragma once
// The curve-fitting window's grid: 100 x 100 cells over a GridModel, with the fixed header row
// and column, a current cell, a selection block made with the mouse or Shift and the arrows,
// scroll bars, and the notifications the window handles (a typed character, a right press, the
// current cell changed, the grid scrolled). It only shows texts; the window's table holds the
// numbers. A number too long for its column is drawn rounded to fit (fit/CellDisplay.h) with
// its whole text in a tooltip; columns are widened and narrowed by dragging a header border,
// and a double click on the border fits the column to its widest text.

#include "fit/CellDisplay.h"
#include "fit/GridModel.h"

#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QScrollBar;

class CMSFlexGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kScrollBarSize = 16;

    explicit CMSFlexGrid(QWidget* parent);
    ~CMSFlexGrid() override;

    GridModel& Model() { return model_; }
    const GridModel& Model() const { return model_; }

    // The properties the window uses, under their usual names.
    int Row() const { return model_.Row(); }
    int Col() const { return model_.Col(); }
    int RowSel() const { return model_.RowSel(); }
    int ColSel() const { return model_.ColSel(); }
    int TopRow() const { return model_.TopRow(); }
    int LeftCol() const { return model_.LeftCol(); }
    int FixedRows() const { return GridModel::kFixedRows; }
    int FixedCols() const { return GridModel::kFixedCols; }
    int ColWidth(int col) const { return model_.ColWidth(col); }
    int RowHeight(int row) const { return GridModel::RowHeight(row); }
    // The skin's well is the grid's border; the control draws none of its own.
    bool HasBorder() const { return false; }
    void SetText(const std::string& text);
    void SetTextMatrix(int row, int col, const std::string& text);
    const std::string& TextMatrix(int row, int col) const { return model_.Text(row, col); }

    // The editor the window opens over the current cell, a part of the grid for screen readers.
    void SetCellEditor(QWidget* editor) { cellEditor_ = editor; }
    QWidget* CellEditor() const { return cellEditor_.data(); }

    // Make (row, col) current; the change notification follows when it moved.
    void SetCurrentCell(int row, int col, bool extend = false);
    void SetTopRow(int row);
    void SetLeftCol(int col);
    // A data column's width in pixels, clamped by the model; the view scrolls back when the
    // columns to the end no longer fill it.
    void SetColWidth(int col, int pixels);
    // The width that shows the column's widest text whole, its header included.
    int WidestTextWidth(int col) const;
    // After the program changed the model directly: scroll bars and picture follow.
    void Refresh();

    // What the cell draws: its text fitted to the column.
    CellPicture Picture(int row, int col) const;
    // The tooltip over a point of the grid: the full text of a data cell that does not show
    // it whole; empty elsewhere.
    QString ToolTipAt(QPoint position) const;

  signals:
    void KeyPress(QChar character);
    // A double click on a data cell: edit its stored text.
    void EditCell();
    void RightPress(QPoint position);
    void CurrentCellChanged();
    void Scrolled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void SyncScrollBars();
    void OnScrollBar();
    // The data cell under a point, clamped onto the cells shown.
    QPoint CellAt(QPoint position) const;
    // The data column whose header border lies under a point, or 0.
    int BorderAt(QPoint position) const;
    int CellsRight() const { return width() - kScrollBarSize; }
    int MeasureText(std::string_view text) const;

    GridModel model_;
    QPointer<QWidget> cellEditor_;
    std::unique_ptr<QScrollBar> vertical_;
    std::unique_ptr<QScrollBar> horizontal_;
    QFontMetrics metrics_;
    // Advances of the printable ASCII characters, in fractions of a pixel.
    std::array<double, 128> advances_{};
    bool syncing_ = false;
    bool selecting_ = false;
    // The column whose border is being dragged (0: none), and where on the border it was held.
    int resizingCol_ = 0;
    int grabOffset_ = 0;
};
