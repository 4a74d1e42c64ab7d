/*
 * Presents a window's drawn buttons to assistive technology as children numbered after its real
 * widgets, and reports their changes. A button's interface keeps only a guarded window pointer and
 * an index, and looks itself up in the window's current button list at each query, so it holds no
 * copy that could go stale. The window's interface makes these on demand and keeps their ids until
 * it is destroyed. A press comes back as queued mouse calls on the window; focus, checked and name
 * changes go out as Qt events, and choices also as a notice.
 */
#include "platform/SkinnedAccessible.h"

#include "platform/AccessibleText.h"
#include "platform/SkinnedWindow.h"

#include <QApplication>
#include <QMetaObject>

#include <algorithm>

namespace {

// The picture button's interface as its window's accessible child, or null.
QAccessibleInterface* PictureButtonOf(SkinnedWindow& window, int button) {
    // The cast also gives null when the interface found is of another type, so callers must check
    // the result.
    auto* windowInterface =
        dynamic_cast<SkinnedWindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
    return windowInterface ? windowInterface->ButtonChild(button) : nullptr;
}

// Right and bottom count as one past the last pixel: a button from 10 to 20 gives (10 + 20 - 1) /
// 2 = 14.
QPoint CentreOf(const Rect& r) {
    return QPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2);
}

} // namespace

SkinnedWindowAccessible::SkinnedWindowAccessible(SkinnedWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

SkinnedWindowAccessible::~SkinnedWindowAccessible() {
    // The button interfaces have no QObject whose end would clear them from Qt's cache, so they
    // are released here by id.
    for (QAccessible::Id id : buttonIds_)
        QAccessible::deleteAccessibleInterface(id);
}

SkinnedWindow* SkinnedWindowAccessible::Window() const {
    return static_cast<SkinnedWindow*>(widget());
}

int SkinnedWindowAccessible::ButtonCount() const {
    return static_cast<int>(Window()->AccessibleButtons().size());
}

std::vector<QAccessibleInterface*> SkinnedWindowAccessible::OwnWidgets() const {
    // A control that stands inside another for screen readers (the cell editor, inside the
    // grid) is that one's child, not the window's, so the tree holds it once.
    std::vector<QAccessibleInterface*> own;
    // The base class is named on purpose: this class's own childCount and child call OwnWidgets,
    // so an unqualified call would recurse without end.
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
        if (QAccessibleInterface* widget = QAccessibleWidget::child(i);
            widget && widget->parent() == this)
            own.push_back(widget);
    return own;
}

int SkinnedWindowAccessible::childCount() const {
    return static_cast<int>(OwnWidgets().size()) + ButtonCount();
}

QAccessibleInterface* SkinnedWindowAccessible::child(int index) const {
    const std::vector<QAccessibleInterface*> widgets = OwnWidgets();
    if (index < 0)
        return nullptr;
    if (index < static_cast<int>(widgets.size()))
        return widgets[static_cast<std::size_t>(index)];
    // With 3 widgets, index 4 is button 1; an index past the last button comes back null from
    // ButtonChild.
    return ButtonChild(index - static_cast<int>(widgets.size()));
}

QAccessibleInterface* SkinnedWindowAccessible::ButtonChild(int button) const {
    if (button < 0 || button >= ButtonCount())
        return nullptr;
    const auto at = static_cast<std::size_t>(button);
    // Buttons may be asked for in any order: asking for button 2 first makes three slots, and the
    // 0 in the other two means not made yet.
    if (buttonIds_.size() <= at)
        buttonIds_.resize(at + 1, 0);
    if (buttonIds_[at] == 0)
        buttonIds_[at] =
            QAccessible::registerAccessibleInterface(new PictureButtonAccessible(Window(), button));
    return QAccessible::accessibleInterface(buttonIds_[at]);
}

int SkinnedWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QAccessibleInterface*> widgets = OwnWidgets();
    // A button is matched by window and index, not by pointer, so no interface has to be made to
    // find it. This must stay the inverse of child: with 3 widgets, button 1 gives 4.
    if (const auto* button = dynamic_cast<const PictureButtonAccessible*>(child))
        return button->OwnerWindow() == Window()
                   ? static_cast<int>(widgets.size()) + button->Index()
                   : -1;
    const auto at = std::find(widgets.begin(), widgets.end(), child);
    return at == widgets.end() ? -1 : static_cast<int>(at - widgets.begin());
}

QAccessibleInterface* SkinnedWindowAccessible::childAt(int x, int y) const {
    const QPoint local = Window()->mapFromGlobal(QPoint(x, y));
    const std::vector<AccessibleButton> buttons = Window()->AccessibleButtons();
    // Buttons are tried before widgets, in window coordinates; where two shown ones overlap, the
    // first in the list wins.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].shown && buttons[i].area.Contains(local.x(), local.y()))
            return ButtonChild(static_cast<int>(i));
    return QAccessibleWidget::childAt(x, y);
}

PictureButtonAccessible::PictureButtonAccessible(SkinnedWindow* window, int index)
    : window_(window), index_(index) {}

// Every query about the button goes through here. It gives nothing once the window is gone or its
// list has become too short for this index, and the interface then counts as invalid.
std::optional<AccessibleButton> PictureButtonAccessible::Button() const {
    if (!window_)
        return std::nullopt;
    std::vector<AccessibleButton> buttons = window_->AccessibleButtons();
    if (index_ < 0 || index_ >= static_cast<int>(buttons.size()))
        return std::nullopt;
    return std::move(buttons[static_cast<std::size_t>(index_)]);
}

bool PictureButtonAccessible::isValid() const {
    return Button().has_value();
}

QWindow* PictureButtonAccessible::window() const {
    return window_ ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* PictureButtonAccessible::parent() const {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QString PictureButtonAccessible::text(QAccessible::Text t) const {
    const std::optional<AccessibleButton> button = Button();
    if (!button)
        return {};
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(button->name);
    case QAccessible::Accelerator:
        return QString::fromStdString(button->key);
    default:
        return {};
    }
}

QRect PictureButtonAccessible::rect() const {
    const std::optional<AccessibleButton> button = Button();
    if (!button)
        return {};
    const Rect& r = button->area;
    // A button was found, so window_ is not null here and needs no check of its own.
    return QRect(window_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
}

QAccessible::Role PictureButtonAccessible::role() const {
    const std::optional<AccessibleButton> button = Button();
    if (button && button->kind == AccessibleButton::Kind::Radio)
        return QAccessible::RadioButton;
    // A toggle is a checkable push button: screen readers call it a toggle button.
    return QAccessible::Button;
}

QAccessible::State PictureButtonAccessible::state() const {
    QAccessible::State state;
    const std::optional<AccessibleButton> button = Button();
    if (!button) {
        state.invalid = true;
        return state;
    }
    // A push button never reads as checked, whatever its checked flag says.
    const bool latching = button->kind != AccessibleButton::Kind::Push;
    state.checkable = latching;
    state.checked = latching && button->checked;
    state.focusable = button->focusable;
    state.focused = button->focused;
    state.invisible = !button->shown || !window_->isVisible();
    return state;
}

// Qt asks for the action interface through this cast; without it the press would not be offered.
void* PictureButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList PictureButtonAccessible::actionNames() const {
    return {pressAction()};
}

void PictureButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() || !window_)
        return;
    // From the event loop, as a click comes: a button that opens a modal window would
    // otherwise hold the assistive technology's request until that window closes.
    QMetaObject::invokeMethod(
        window_.data(),
        [window = window_, index = index_] {
            // This runs later, when the interface itself may be gone, so the lambda holds copies
            // of the window pointer and index instead of `this`, and looks the button up again.
            if (!window)
                return;
            const std::vector<AccessibleButton> buttons = window->AccessibleButtons();
            if (index >= static_cast<int>(buttons.size()))
                return;
            const AccessibleButton& button = buttons[static_cast<std::size_t>(index)];
            // Not while hidden, nor past a modal window that the mouse could not pass either.
            const QWidget* modal = QApplication::activeModalWidget();
            // When this window is itself the modal one, the press goes through.
            if (!button.shown || !window->isVisible() || (modal && modal != window.data()))
                return;
            // The request is not a click that activates the window: it acts at once.
            if (!window->isActiveWindow()) {
                // activateWindow only makes a request to the window system, so the handler is told
                // directly, ahead of the press.
                window->activateWindow();
                window->OnActivate(Activation::Active);
            }
            const QPoint at = CentreOf(button.area);
            // The order and flags of a real click: the pointer arrives with nothing held, the left
            // button goes down, and the release carries 0 because it is no longer held.
            window->OnMouseMove(0, at.x(), at.y());
            window->OnLButtonDown(MK_LBUTTON, at.x(), at.y());
            window->OnLButtonUp(0, at.x(), at.y());
        },
        Qt::QueuedConnection);
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    const std::optional<AccessibleButton> button = Button();
    if (actionName != pressAction() || !button || button->key.empty())
        return {};
    return {QString::fromStdString(button->key)};
}

void SkinnedWindow::AnnounceButtonFocus(int button) {
    // Qt drops the events while no assistive technology listens; skip building them.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* picture = PictureButtonOf(*this, button)) {
        QAccessibleEvent event(picture, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void SkinnedWindow::AnnounceButtonStates() {
    std::vector<AccessibleButton> buttons = AccessibleButtons();
    const ButtonChanges changes = CompareButtons(toldButtons_, buttons);
    // Stored before anything is announced and before the early return below, so a change is told
    // once and does not turn up again at the next call.
    toldButtons_ = buttons;
    // The choice is said whether or not a screen reader listens now: the notice keeps it.
    for (int i : changes.chosen) {
        const AccessibleButton& button = buttons[static_cast<std::size_t>(i)];
        Announce(button.name + ", seleccionado", button.area);
    }
    // Qt drops the events while no assistive technology listens; skip building them.
    if (!QAccessible::isActive())
        return;
    for (int i : changes.checked)
        if (QAccessibleInterface* picture = PictureButtonOf(*this, i)) {
            // The event carries which flags changed, not their new values, so checked is set here
            // even when the button has just been unchecked; the listener reads the value from
            // state().
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(picture, changed);
            QAccessible::updateAccessibility(&event);
        }
    for (int i : changes.renamed)
        if (QAccessibleInterface* picture = PictureButtonOf(*this, i)) {
            QAccessibleEvent event(picture, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
}

void SkinnedWindow::Announce(const std::string& message, const Rect& where) {
    if (!notice_)
        notice_ = std::make_unique<AccessibleText>(*this, AccessibleText::Kind::Notice,
                                                   QStringLiteral("announcement"));
    // The rectangle is captured by value, so the notice does not depend on the caller's button
    // list, which ends with the call.
    notice_->SetArea(
        [where] { return QRect(where.left, where.top, where.Width(), where.Height()); });
    notice_->Say(QString::fromStdString(message));
}
