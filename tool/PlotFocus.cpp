/*
 * Gives the plot its keyboard focus, a visible mark and an entry for screen readers, and turns key
 * events into strokes for the plot's key rules. Gaining or losing the focus schedules a repaint,
 * and painting checks the focus at that moment to decide whether the mark shows. The widget
 * handles no key press itself: PlotStrokeOf only translates one and keeps no state.
 */
#include "tool/PlotFocus.h"

#include "layout/ToolFrameLayout.h"
#include "platform/QtGeometry.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// A screen reader meets the plot as a canvas with its name and what its keys do.
QAccessibleInterface* PlotFocusInterface(const QString&, QObject* object) {
    // Qt may offer the factory objects of other classes too; null leaves those to other factories.
    if (auto* plot = qobject_cast<PlotFocus*>(object))
        return new QAccessibleWidget(plot, QAccessible::Canvas); // Qt owns its interfaces
    return nullptr;
}

void InstallPlotFocusAccessibility() {
    // A static's initialiser runs once, so the factory is registered a single time however many
    // plots are built.
    static const bool installed = [] {
        QAccessible::installFactory(PlotFocusInterface);
        return true;
    }();
    (void)installed;
}

} // namespace

PlotFocus::PlotFocus(QWidget* window) : QWidget(window) {
    InstallPlotFocusAccessibility();
    setObjectName(QStringLiteral("plot"));
    setAccessibleName(QString::fromUtf8("Gráfica"));
    setAccessibleDescription(QString::fromUtf8(
        "Flechas: desplazar (Ctrl: 1 píxel); + y -: acercar y alejar; 0: vista inicial"));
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
    // A one-pixel pen makes drawRect cover one pixel more than the width given, hence the extra 1:
    // at width 100 it gets 97 and marks columns 1 to 98, leaving 0 and 99 free.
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
    // Shift and the keypad flag are dropped, so Shift+Left counts as Left.
    const Qt::KeyboardModifiers mods = event.modifiers();
    return {key, (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0, heldRepeat,
            mouseBusy};
}
