#include "platform/SkinnedWindow.h"

#include "platform/AccessibleFactory.h"
#include "platform/AccessibleText.h"
#include "platform/CompositorStacking.h"
#include "platform/QtGeometry.h"
#include "platform/X11Window.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cmath>

SkinnedWindow::SkinnedWindow(QWidget* parent, bool noTaskbarButton) : QDialog(parent) {
    Qt::WindowFlags flags = Qt::FramelessWindowHint;
    flags |= noTaskbarButton ? Qt::Tool : Qt::Dialog;
    setWindowFlags(flags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    surface_ = QImage(1, 1, QImage::Format_RGB32);
    surface_.fill(Qt::black);
    InstallPlatformAccessibility();
}

SkinnedWindow::~SkinnedWindow() = default;

DeviceContext SkinnedWindow::ClientDC() {
    return DeviceContext(surface_, this);
}

void SkinnedWindow::RedrawWindow() {
    {
        DeviceContext dc(surface_, nullptr);
        OnEraseBackground(dc);
        OnPaint(dc);
    }
    drawnOnce_ = true;
    update();
}

QRect SkinnedWindow::WindowRect() const {
    return geometry();
}

void SkinnedWindow::MoveWindow(const QRect& screenRect, bool repaint) {
    // A fixed size: a window system that lays windows out itself (a tiling Wayland compositor)
    // keeps each shape as it is, also when the focus moves.
    if (screenRect.size() != size() || minimumSize() != maximumSize())
        setFixedSize(screenRect.size());
    setGeometry(screenRect);
    // The resize event may come later or, for a hidden window, not at all: resize the surface
    // (and redraw it) now. When it does come, the sizes already agree.
    if (surface_.size() != screenRect.size()) {
        QResizeEvent event(screenRect.size(), surface_.size());
        resizeEvent(&event);
    }
    if (repaint && isVisible())
        QWidget::repaint();
}

QPoint SkinnedWindow::CursorScreenPos() const {
    return haveScreenPos_ ? lastScreenPos_ : QCursor::pos();
}

Point SkinnedWindow::PointerOnScreen() const {
    return FromQPoint(CursorScreenPos());
}

void SkinnedWindow::MoveBy(int dx, int dy) {
    if (systemMove_)
        return;
    // Only where the program may not place its windows itself, on Wayland and through
    // Xwayland (sway puts an X11 window it floats back in the middle at each request to move
    // it): on X11 the window manager's move loses the drag's first step and leaves Qt's X11
    // platform deaf to the next clicks.
    QWindow* window = windowHandle();
    if (window && (QGuiApplication::mouseButtons() & Qt::LeftButton) &&
        (CompositorPlacesWindows() || OnXwayland(this)) && window->startSystemMove()) {
        // The window system now holds the pointer until the button goes up, and may never tell
        // us of the release: for the handlers the drag ends here, once this move is handled.
        systemMove_ = true;
        const QPoint client = mapFromGlobal(CursorScreenPos());
        QTimer::singleShot(0, this, [this, client] { OnLButtonUp(0, client.x(), client.y()); });
        return;
    }
    MoveWindow(WindowRect().translated(dx, dy), true);
}

void SkinnedWindow::SetOutline(const QRegion& outline) {
    outline_ = outline;
    setAttribute(Qt::WA_TranslucentBackground);
    setMask(outline);
}

void SkinnedWindow::SetPointer(const QCursor& cursor) {
    setCursor(cursor);
}

void SkinnedWindow::SetArrowPointer() {
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != Qt::ArrowCursor)
        setCursor(Qt::ArrowCursor);
}

void SkinnedWindow::ShowAndActivate() {
    // A window the window manager minimised comes back as it was.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void SkinnedWindow::Sleep(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void SkinnedWindow::OnOK() {
    done(IDOK);
}
void SkinnedWindow::OnCancel() {
    done(IDCANCEL);
}

void SkinnedWindow::RemoveNotificationIcon() {
    if (auto* owner = qobject_cast<SkinnedWindow*>(parentWidget()))
        owner->RemoveNotificationIcon();
}

void SkinnedWindow::OnLButtonDown(unsigned, int, int) {}
void SkinnedWindow::OnLButtonUp(unsigned, int, int) {}
void SkinnedWindow::OnLButtonDblClk(unsigned, int, int) {}
void SkinnedWindow::OnRButtonDown(unsigned, int, int) {}
void SkinnedWindow::OnRButtonUp(unsigned, int, int) {}
void SkinnedWindow::OnRButtonDblClk(unsigned, int, int) {}
void SkinnedWindow::OnMouseMove(unsigned, int, int) {}
bool SkinnedWindow::OnSetCursor() {
    return false;
}
void SkinnedWindow::OnActivate(Activation) {}
void SkinnedWindow::OnEraseBackground(DeviceContext&) {}
void SkinnedWindow::OnPaint(DeviceContext&) {}
bool SkinnedWindow::PreTranslateKeyDown(int) {
    return false;
}
bool SkinnedWindow::PreTranslateKey(QObject*, QKeyEvent& event) {
    return PreTranslateKeyDown(event.key());
}

void SkinnedWindow::done(int result) {
    QDialog::done(result);
}
void SkinnedWindow::reject() {
    OnCancel();
}
void SkinnedWindow::accept() {
    OnOK();
}

void SkinnedWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // Outside the outline the window stays as Qt cleared it: transparent.
    if (!outline_.isEmpty())
        painter.setClipRegion(outline_);
    painter.drawImage(area, surface_, area);
}

void SkinnedWindow::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    if (size.isEmpty() || size == surface_.size())
        return;
    // The part that was drawn stays; new area starts black until the next erase.
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::black);
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = std::move(grown);
    if (drawnOnce_)
        RedrawWindow();
}

void SkinnedWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // What a screen reader finds now; AnnounceButtonStates tells what changes after.
    toldButtons_ = AccessibleButtons();
    if (!drawnOnce_)
        RedrawWindow();
}

// The window system may report the activation before the press that caused it: wait a
// moment for that press, and call it a click activation when one comes (before the press's
// own handler, as the handlers expect).
void SkinnedWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    activationPending_ = false;
    if (!isActiveWindow()) {
        OnActivate(Activation::Inactive);
    } else if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        OnActivate(Activation::ClickActive);
    } else {
        activationPending_ = true;
        QTimer::singleShot(kClickActivationWaitMs, this, [this] {
            if (activationPending_) {
                activationPending_ = false;
                OnActivate(Activation::Active);
            }
        });
    }
}

void SkinnedWindow::DeliverPendingClickActivation() {
    if (!activationPending_)
        return;
    activationPending_ = false;
    OnActivate(Activation::ClickActive);
}

unsigned SkinnedWindow::FlagsOf(const QMouseEvent& event) const {
    unsigned flags = 0;
    if (event.buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event.buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

void SkinnedWindow::Remember(const QMouseEvent& event) {
    lastScreenPos_ = event.globalPosition().toPoint();
    haveScreenPos_ = true;
}

namespace {
int ClientX(const QMouseEvent& event) {
    return static_cast<int>(std::floor(event.position().x()));
}
int ClientY(const QMouseEvent& event) {
    return static_cast<int>(std::floor(event.position().y()));
}
} // namespace

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
    systemMove_ = false;
    Remember(*event);
    DeliverPendingClickActivation();
    const unsigned flags = FlagsOf(*event);
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(flags, ClientX(*event), ClientY(*event));
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(flags, ClientX(*event), ClientY(*event));
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
    Remember(*event);
    // The end of a drag the window system made, which the handlers were told of already.
    if (systemMove_ && event->button() == Qt::LeftButton)
        return;
    const unsigned flags = FlagsOf(*event);
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(flags, ClientX(*event), ClientY(*event));
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(flags, ClientX(*event), ClientY(*event));
}

void SkinnedWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    systemMove_ = false;
    Remember(*event);
    DeliverPendingClickActivation();
    const unsigned flags = FlagsOf(*event);
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(flags, ClientX(*event), ClientY(*event));
    else if (event->button() == Qt::RightButton)
        OnRButtonDblClk(flags, ClientX(*event), ClientY(*event));
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
    Remember(*event);
    if (!OnSetCursor())
        SetArrowPointer();
    OnMouseMove(FlagsOf(*event), ClientX(*event), ClientY(*event));
}

void SkinnedWindow::enterEvent(QEnterEvent* event) {
    QDialog::enterEvent(event);
    if (!OnSetCursor())
        SetArrowPointer();
}

void SkinnedWindow::keyPressEvent(QKeyEvent* event) {
    // A key a control left unused comes up here after the filter below has seen it.
    const bool seen = event == keySeenByFilter_;
    keySeenByFilter_ = nullptr;
    if (!seen && PreTranslateKey(this, *event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnOK();
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

std::string SkinnedWindow::ToolTipAt(int, int) const {
    return {};
}

bool SkinnedWindow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QDialog::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::string tip = ToolTipAt(help->pos().x(), help->pos().y());
    if (tip.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
    }
    return true;
}

void SkinnedWindow::keyReleaseEvent(QKeyEvent* event) {
    keyRepeat_.Released(event->key(), event->timestamp());
    QDialog::keyReleaseEvent(event);
}

bool SkinnedWindow::IsHeldRepeat(const QKeyEvent& event) {
    return keyRepeat_.Pressed(event.key(), event.timestamp(), event.isAutoRepeat());
}

// Keys typed into a control pass here first, as they would through the dialog's message loop.
bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
    // A window owned by this one (a tool over the launcher) handles its own keys.
    const bool ownControl =
        watched != this && !(watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow());
    if (event->type() == QEvent::KeyRelease && ownControl) {
        const auto* key = static_cast<QKeyEvent*>(event);
        keyRepeat_.Released(key->key(), key->timestamp());
    }
    if (event->type() == QEvent::KeyPress && ownControl) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (PreTranslateKey(watched, *key))
            return true;
        keySeenByFilter_ = event;
    }
    return QDialog::eventFilter(watched, event);
}

void SkinnedWindow::childEvent(QChildEvent* event) {
    QDialog::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}
