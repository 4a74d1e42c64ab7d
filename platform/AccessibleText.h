#pragma once
// Text the window draws into its own surface, put where assistive technology finds it: the
// fitting window's information panel, the typeset formulas, the verdict of a run. It is a
// widget of no size that draws nothing and takes neither the focus nor the pointer, so the
// screen stays as it is; in the accessibility tree it stands over the area where its text is
// drawn.
//
// A label holds the text now on screen and says when it changes. A notice is spoken as it
// appears without the focus moving to it: Say() gives it its message and shows it anew, the
// event screen readers speak notifications on.

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class AccessibleText : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Label, Notice };

    AccessibleText(QWidget& window, Kind kind, const QString& objectName);

    Kind TextKind() const { return kind_; }
    const QString& Text() const { return text_; }
    // Why the text is not right, read as its description. (Qt 6.4 has no invalid-entry state to
    // say it with.)
    const QString& Problem() const { return problem_; }
    // The area in the window's coordinates where the text is drawn now; empty while the window
    // does not show it.
    QRect Area() const { return area_ ? area_() : QRect(); }
    void SetArea(std::function<QRect()> area) { area_ = std::move(area); }

    // A label's new text; assistive technology hears of a change only.
    void SetText(const QString& text);
    void SetProblem(const QString& problem);
    // A notice's message, spoken once now; an empty one says nothing.
    void Say(const QString& message);

  private:
    Kind kind_;
    QString text_;
    QString problem_;
    std::function<QRect()> area_;
};
