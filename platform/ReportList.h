#pragma once

#include <QFont>
#include <QRect>
#include <QRgb>
#include <QWidget>
#include <string>
#include <vector>

// The report list: lines kept in order and drawn from the top. TAB-separated cells line up in
// columns as wide as their widest cell in the report (never narrower than the method's stops,
// given in dialog units); lines without TABs are drawn whole. A report longer or wider than
// the list shows slim scroll bars of its own, in the list's colours; the wheel (sideways with
// Shift, or a horizontal wheel), the arrow keys, Page Up, Page Down, Home and End scroll it, and
// so do dragging a thumb or clicking a track. Ctrl+C copies the whole report as plain text, one
// line per line with its TAB-separated columns, ready to paste into a spreadsheet.
// The owner may make a run of lines choosable (the iteration rows): a click on one of them
// chooses it, and while one is chosen Up, Down, Home and End move the choice, keeping it in view
// (Home with the lines above it, End with the lines below it). While a screen reader listens,
// Up and Down go on past the first and last rows to the lines above and below them (title,
// column line, verdict) for the reader alone: the choice and the pixels stay as they are.
class ReportList : public QWidget {
    Q_OBJECT
  public:
    explicit ReportList(QWidget* parent = nullptr);

    void ClearLines();
    void SetTabStops(const std::vector<int>& stopsInDialogUnits);
    void AddLine(const std::string& utf8);

    const std::vector<QString>& Lines() const { return lines_; }
    // Pixel x, from the report's left edge, at which each column of the report starts.
    std::vector<int> ColumnStarts() const;
    // The report's width in pixels, its left margin included.
    int ContentWidth() const;

    void SetColours(QRgb text, QRgb background);
    // A dimmed report no longer belongs to what the window shows; its text reads in a darker
    // shade of the text colour until it is written anew.
    void SetDimmed(bool dimmed);
    bool Dimmed() const { return dimmed_; }
    QRgb TextColour() const;
    QRgb ThumbColour() const;
    QRgb TrackColour() const;

    // Index of the line drawn at the top.
    int FirstVisible() const { return first_; }
    // Lines that fit whole in the list's text area (at least one).
    int VisibleLines() const;
    void ScrollTo(int firstLine);
    // Pixels of the report scrolled out of view on the left.
    int LeftOffset() const { return left_; }
    void ScrollSidewaysTo(int leftOffset);
    // Where the bars are; empty when the report fits that way.
    QRect VerticalBar() const;
    QRect HorizontalBar() const;
    // The report as the clipboard receives it.
    QString PlainText() const;

    // Lines first .. first + count - 1 can be chosen; nothing is chosen until SelectLine. A
    // count of 0, like ClearLines, leaves no line choosable.
    void SetSelectableLines(int first, int count);
    // Chooses the line (clamped to the choosable ones); the report does not scroll.
    void SelectLine(int line);
    // The chosen line, or -1.
    int SelectedLine() const { return selected_; }
    // The line a screen reader is on: the chosen line, or the title, column or verdict line
    // it stepped to from the rows.
    int ReaderLine() const { return readerLine_ >= 0 ? readerLine_ : selected_; }
    QRgb SelectionColour() const;

  signals:
    // A different line was chosen, by the owner, a click or a key.
    void SelectedLineChanged(int line);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Bars {
        bool vertical = false;
        bool horizontal = false;
    };
    enum class Drag { None, Vertical, Horizontal };

    int LineHeight() const;
    int Gap() const;
    int SidewaysStep() const;
    Bars NeededBars() const;
    QRect TextArea() const;
    int LastFirst() const;
    int LastLeft() const;
    void PaintBars(QPainter& painter) const;
    // Keeps the scroll positions inside the report after a change of size or content.
    void ClampScroll();
    // Chooses the line and scrolls as little as shows it whole.
    void MoveSelectionTo(int line);
    // Scrolls as little as shows the line whole.
    void ScrollToShow(int line);
    // The reader's arrow step: through the rows as the choice, beyond them alone.
    void StepReaderLine(bool down);
    // The reader is back on the rows, at `row`, chosen.
    void LandOnRow(int row);

    std::vector<QString> lines_;
    std::vector<int> widestCells_;
    int widestLine_ = 0; // the widest line without TABs
    std::vector<int> stopsPx_;
    int first_ = 0;
    int left_ = 0;
    int wheelRemainder_ = 0;
    int sidewaysWheelRemainder_ = 0;
    bool barPressed_ = false; // the left press went to a bar, so its release is ours too
    Drag drag_ = Drag::None;
    int dragGrip_ = 0; // the pointer's distance from the thumb's start when the drag began
    bool dimmed_ = false;
    int selectableFirst_ = 0;
    int selectableCount_ = 0;
    int selected_ = -1;
    int readerLine_ = -1; // a line beyond the rows the reader stepped to, or -1
    QRgb text_ = qRgb(120, 255, 0);
    QRgb background_ = qRgb(0, 0, 0);
};
