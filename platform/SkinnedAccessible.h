#pragma once
// A skinned window in the accessibility tree: the window, named by its title, with its
// controls and, after them, its picture buttons. The buttons are drawn from the skin and are no
// widgets, so each is an interface of its own over the window's list of buttons
// (SkinnedWindow::AccessibleButtons): its name and key, its place, its kind (push, radio,
// toggle) with its checked state, and a press action that clicks it as the mouse does.

#include "platform/AccessibleButton.h"

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <optional>
#include <vector>

class SkinnedWindow;

class SkinnedWindowAccessible : public QAccessibleWidget {
  public:
    explicit SkinnedWindowAccessible(SkinnedWindow* window);
    ~SkinnedWindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // Picture button `button`, its place in the window's AccessibleButtons; null past the end.
    QAccessibleInterface* ButtonChild(int button) const;

  private:
    SkinnedWindow* Window() const;
    int ButtonCount() const;
    // The child widgets' interfaces that name this window as their parent, in order.
    std::vector<QAccessibleInterface*> OwnWidgets() const;

    // The buttons' interfaces, made when first asked for and registered with Qt's cache.
    mutable std::vector<QAccessible::Id> buttonIds_;
};

class PictureButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PictureButtonAccessible(SkinnedWindow* window, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    const SkinnedWindow* OwnerWindow() const { return window_.data(); }
    int Index() const { return index_; }

  private:
    std::optional<AccessibleButton> Button() const;

    QPointer<SkinnedWindow> window_;
    int index_;
};
