#pragma once
// A line edit that, while it is not being typed in, draws its whole text from the first
// character: at the control font when it fits, else smaller down to a legible minimum, and only
// then, for a number, rounded to fewer digits by the window's rule (never dropping its sign or
// a leading digit). Other texts that still do not fit end in an ellipsis. While it has the
// keyboard it is an ordinary line edit: full text, cursor, scrolling. A text shown rounded or
// cut offers its whole self in a tooltip.

#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The window's rounding rule for numbers: what to draw for a text in a width measured by the
// callback, or nothing when the text is not a number.
using FitNumberRule = std::function<std::optional<std::string>(
    std::string_view text, int width, const std::function<int(std::string_view)>& measure)>;

class FittedLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    // The smallest font drawn, in pixels: still read from the back of a classroom.
    static constexpr int kMinPixelSize = 8;
    // Pixels kept free at each side, so that neighbouring fields' texts never touch.
    static constexpr int kSideMargin = 3;

    explicit FittedLineEdit(QWidget* parent);
    void SetFitNumberRule(FitNumberRule rule) { fitNumber_ = std::move(rule); }

    // What the field draws when it is not being typed in.
    struct Shown {
        QString text;
        int pixelSize = 0;
    };
    Shown ShownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QFont FontOfSize(int pixelSize) const;
    int NormalPixelSize() const;

    FitNumberRule fitNumber_;
};
