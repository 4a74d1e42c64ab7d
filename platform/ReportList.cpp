#include "platform/ReportList.h"

#include "layout/DialogUnits.h"
#include "platform/FontCache.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Without stops, a TAB goes to the next multiple of 32 dialog units.
constexpr int kDefaultTabDlu = 32;
constexpr int kTextLeft = 2; // a small margin, as the classic list box keeps
constexpr int kLinesPerWheelNotch = 3;
constexpr int kWheelNotch = 120; // angle delta of one notch, in eighths of a degree
} // namespace

ReportList::ReportList(QWidget* parent) : QWidget(parent) {
    setFont(ControlFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives it the keyboard, for scrolling and copying; it is no tab stop.
    setFocusPolicy(Qt::ClickFocus);
}

void ReportList::ClearLines() {
    lines_.clear();
    first_ = 0;
    update();
}

int ReportList::LineHeight() const {
    return std::max(1, QFontMetrics(font()).height());
}

int ReportList::VisibleLines() const {
    return std::max(1, height() / LineHeight());
}

void ReportList::ScrollTo(int firstLine) {
    const int last = std::max(0, static_cast<int>(lines_.size()) - VisibleLines());
    const int first = std::clamp(firstLine, 0, last);
    if (first == first_)
        return;
    first_ = first;
    update();
}

QString ReportList::PlainText() const {
    QString text;
    for (const QString& line : lines_)
        text += line + QLatin1Char('\n');
    return text;
}

void ReportList::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0)
        ScrollTo(first_ - notches * kLinesPerWheelNotch);
    event->accept();
}

void ReportList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(PlainText());
        return;
    }
    const int page = std::max(1, VisibleLines() - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        ScrollTo(first_ - 1);
        return;
    case Qt::Key_Down:
        ScrollTo(first_ + 1);
        return;
    case Qt::Key_PageUp:
        ScrollTo(first_ - page);
        return;
    case Qt::Key_PageDown:
        ScrollTo(first_ + page);
        return;
    case Qt::Key_Home:
        ScrollTo(0);
        return;
    case Qt::Key_End:
        ScrollTo(static_cast<int>(lines_.size()));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ReportList::SetTabStops(const std::vector<int>& stopsInDialogUnits) {
    stopsPx_.clear();
    for (int stop : stopsInDialogUnits)
        stopsPx_.push_back(DluToPixelX(stop));
    update();
}

void ReportList::AddLine(const std::string& utf8) {
    lines_.push_back(QString::fromStdString(utf8));
    update();
}

void ReportList::SetColours(QRgb text, QRgb background) {
    text_ = text;
    background_ = background;
    update();
}

std::vector<int> ReportList::PieceStarts(const QString& line) const {
    const QFontMetrics metrics(font());
    std::vector<int> starts;
    int x = 0;
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // The first stop right of the text so far; past the last stop, one blank.
            int next = -1;
            if (stopsPx_.empty()) {
                const int step = DluToPixelX(kDefaultTabDlu);
                next = (x / step + 1) * step;
            } else {
                for (int stop : stopsPx_)
                    if (stop > x) {
                        next = stop;
                        break;
                    }
                if (next < 0)
                    next = x + metrics.horizontalAdvance(QLatin1Char(' '));
            }
            x = next;
        }
        starts.push_back(x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return starts;
}

void ReportList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(background_));
    painter.setPen(QColor::fromRgb(text_));
    const QFontMetrics metrics(font());
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(first_); i < lines_.size(); ++i) {
        const QString& line = lines_[i];
        if (y >= height())
            break;
        const QStringList pieces = line.split(QLatin1Char('\t'));
        const std::vector<int> starts = PieceStarts(line);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            painter.drawText(kTextLeft + starts[static_cast<std::size_t>(i)], y + metrics.ascent(),
                             pieces[i]);
        y += metrics.height();
    }
}
