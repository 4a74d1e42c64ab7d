#pragma once

#include <QFont>
#include <QRgb>
#include <QWidget>
#include <string>
#include <vector>

// The report list: lines kept in order and drawn from the top, TAB characters aligned at tab
// stops given in dialog units from the list's left edge. No scroll bar, no integral height.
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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<QString> lines_;
    std::vector<int> stopsPx_;
    QRgb text_ = qRgb(120, 255, 0);
    QRgb background_ = qRgb(0, 0, 0);
};
