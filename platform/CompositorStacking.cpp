/*
 * Knows Wayland by Qt's platform name and turns a held left press into a system move.
 */
#include "platform/CompositorStacking.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(u"wayland");
}

bool RaiseDuringPress(QWidget& window) {
    QWindow* handle = window.windowHandle();
    // The handle is null until the widget has a native window.
    return handle && CompositorPlacesWindows() &&
           (QGuiApplication::mouseButtons() & Qt::LeftButton) && handle->startSystemMove();
}
