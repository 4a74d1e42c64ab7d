#include "platform/ReportList.h"

#include "platform/DialogUnits.h"
#include "platform/FontCache.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Without stops, a TAB goes to the next multiple of 32 dialog units.
constexpr int kDefaultTabDlu = 32;
constexpr int kTextLeft = 2; // a small margin, as the classic list box keeps
} // namespace

ReportList::ReportList(QWidget* parent) : QWidget(parent) {
    setFont(ControlFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportList::ClearLines() {
    lines_.clear();
    update();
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
    for (const QString& line : lines_) {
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
