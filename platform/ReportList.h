#pragma once

#include <QFont>
#include <QRgb>
#include <QWidget>
#include <string>
#include <vector>

// The report list: lines kept in order and drawn from the top, TAB characters aligned at tab
// stops given in dialog units from the list's left edge. No scroll bar, no integral height: the
// wheel, the arrow keys, Page Up, Page Down, Home and End scroll it. Ctrl+C copies the whole
// report as plain text, one line per line with its TAB-separated columns, ready to paste into
// a spreadsheet.
class ReportList : public QWidget {
    Q_OBJECT
  public:
    explicit ReportList(QWidget* parent = nullptr);

    void ClearLines();
    void SetTabStops(const std::vector<int>& stopsInDialogUnits);
    void AddLine(const std::string& utf8);

    const std::vector<QString>& Lines() const { return lines_; }
    // Pixel x at which each TAB-separated piece of a line starts.
    std::vector<int> PieceStarts(const QString& line) const;

    void SetColours(QRgb text, QRgb background);

    // Index of the line drawn at the top.
    int FirstVisible() const { return first_; }
    // Lines that fit in the list's height (at least one).
    int VisibleLines() const;
    void ScrollTo(int firstLine);
    // The report as the clipboard receives it.
    QString PlainText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int LineHeight() const;

    std::vector<QString> lines_;
    int first_ = 0;
    int wheelRemainder_ = 0;
    std::vector<int> stopsPx_;
    QRgb text_ = qRgb(120, 255, 0);
    QRgb background_ = qRgb(0, 0, 0);
};
