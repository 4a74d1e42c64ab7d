#pragma once
// Walks Qt's accessibility tree as assistive technology walks it, so tests can ask for a
// control by its spoken name and role, and press it.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

// Every interface under `root`, depth first. A table's cells are table content, read through
// its table interface, so the walk does not descend into them.
inline void CollectAccessible(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        out.push_back(child);
        if (child->role() != QAccessible::Table)
            CollectAccessible(child, out);
    }
}

inline std::vector<QAccessibleInterface*> AccessibleDescendants(QObject& window) {
    std::vector<QAccessibleInterface*> nodes;
    CollectAccessible(QAccessible::queryAccessibleInterface(&window), nodes);
    return nodes;
}

// The one descendant with this name and role; fails the test when there is none or more.
inline QAccessibleInterface* FindAccessible(QObject& window, const QString& name,
                                            QAccessible::Role role) {
    QAccessibleInterface* found = nullptr;
    int count = 0;
    for (QAccessibleInterface* node : AccessibleDescendants(window))
        if (node->role() == role && node->text(QAccessible::Name) == name) {
            found = node;
            ++count;
        }
    EXPECT_EQ(count, 1) << name.toStdString();
    return found;
}

inline bool IsInteractiveRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Canvas: // the plot, moved and zoomed with keys
        return true;
    default:
        return false;
    }
}

// Every control a user reaches (a widget that takes the keyboard or a picture button) has a
// spoken name and a role that says what it is.
inline void ExpectEveryControlNamed(QObject& window) {
    int controls = 0;
    for (QAccessibleInterface* node : AccessibleDescendants(window)) {
        const QAccessible::Role role = node->role();
        QAccessibleActionInterface* actions = node->actionInterface();
        const bool control = IsInteractiveRole(role) || node->state().focusable ||
                             (actions && !actions->actionNames().isEmpty());
        if (!control || role == QAccessible::ScrollBar)
            continue;
        ++controls;
        SCOPED_TRACE(testing::Message() << "role " << role);
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(IsInteractiveRole(role));
    }
    EXPECT_GT(controls, 0);
}

// Presses a control as assistive technology does, and lets the press happen.
inline void PressAccessible(QAccessibleInterface* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
}

// The descendant made for the child object with this object name; null when there is none.
inline QAccessibleInterface* FindAccessibleObject(QObject& window, const QString& objectName) {
    for (QAccessibleInterface* node : AccessibleDescendants(window))
        if (node->object() && node->object()->objectName() == objectName)
            return node;
    return nullptr;
}
