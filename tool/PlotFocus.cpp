#include "tool/PlotFocus.h"

#include "layout/ToolFrameLayout.h"
#include "platform/QtGeometry.h"

#include <QKeyEvent>
#include <QPainter>

PlotFocus::PlotFocus(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("plot"));
    setGeometry(ToQRect(ToolFrame::kPlotArea));
    setFocusPolicy(Qt::TabFocus);
    // The window's own pointer rules see every press, move and release over the plot.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PlotFocus::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QColor(kMarkColour));
    painter.drawRect(kMarkOffset, kMarkOffset, width() - 1 - 2 * kMarkOffset,
                     height() - 1 - 2 * kMarkOffset);
}

void PlotFocus::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    emit FocusGained();
}

void PlotFocus::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

PlotKeyStroke PlotStrokeOf(const QKeyEvent& event, bool heldRepeat, bool mouseBusy) {
    PlotKey key = PlotKey::Other;
    switch (event.key()) {
    case Qt::Key_Left:
        key = PlotKey::Left;
        break;
    case Qt::Key_Right:
        key = PlotKey::Right;
        break;
    case Qt::Key_Up:
        key = PlotKey::Up;
        break;
    case Qt::Key_Down:
        key = PlotKey::Down;
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on many keyboards
        key = PlotKey::ZoomIn;
        break;
    case Qt::Key_Minus:
        key = PlotKey::ZoomOut;
        break;
    case Qt::Key_0:
        key = PlotKey::Reset;
        break;
    case Qt::Key_Space:
        key = PlotKey::Space;
        break;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    return {key, (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0, heldRepeat,
            mouseBusy};
}
