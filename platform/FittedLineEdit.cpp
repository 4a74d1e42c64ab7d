/*
 * Decides in ShownText what the field draws without the focus, and at which size. Painting and the
 * tooltip both ask it afresh, so they agree on whether the text was altered and nothing needs
 * refreshing here after a new text, width or font. With the focus both leave the work to
 * QLineEdit.
 */
#include "platform/FittedLineEdit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

FittedLineEdit::FittedLineEdit(QWidget* parent) : QLineEdit(parent) {}

QFont FittedLineEdit::FontOfSize(int pixelSize) const {
    QFont smaller = font();
    smaller.setPixelSize(pixelSize);
    return smaller;
}

int FittedLineEdit::NormalPixelSize() const {
    // QFontInfo gives a size in pixels even for a font set in points, where QFont::pixelSize() is
    // -1. The lower limit makes the loop in ShownText run at least once.
    return std::max(QFontInfo(font()).pixelSize(), kMinPixelSize);
}

FittedLineEdit::Shown FittedLineEdit::ShownText() const {
    const QString full = text();
    const int room = width() - 2 * kSideMargin;
    const int normal = NormalPixelSize();
    // A normal size of 11 tries 11, 10, 9 and 8, and the first that fits wins.
    for (int size = normal; size >= kMinPixelSize; --size) {
        const QFontMetrics metrics(size == normal ? font() : FontOfSize(size));
        if (metrics.horizontalAdvance(full) <= room)
            return {full, size};
    }
    const QFontMetrics smallest(FontOfSize(kMinPixelSize));
    if (fitNumber_) {
        const auto measure = [&smallest](std::string_view t) {
            return smallest.horizontalAdvance(
                QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
        };
        if (std::optional<std::string> fitted = fitNumber_(full.toStdString(), room, measure))
            return {QString::fromStdString(*fitted), kMinPixelSize};
    }
    return {smallest.elidedText(full, Qt::ElideRight, std::max(room, 0)), kMinPixelSize};
}

void FittedLineEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const Shown shown = ShownText();
    if (shown.text.isEmpty())
        return;
    p.setFont(shown.pixelSize == NormalPixelSize() ? font() : FontOfSize(shown.pixelSize));
    p.setPen(palette().color(QPalette::Text));
    // Centred fields stay centred; others start at the left, as the line edit draws them.
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    p.drawText(rect().adjusted(kSideMargin, 0, -kSideMargin, 0), horizontal | Qt::AlignVCenter,
               shown.text);
}

bool FittedLineEdit::event(QEvent* event) {
    // The texts alone are compared, so one drawn smaller but whole gets the ordinary handling.
    if (event->type() != QEvent::ToolTip || hasFocus() || ShownText().text == text())
        return QLineEdit::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
}
