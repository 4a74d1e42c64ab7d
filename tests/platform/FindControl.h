#pragma once
// A window's control found by the name its layout table gives it, as a user finds it by its
// place: tests reach controls through the window's children, not through accessors of its own.

#include "layout/SkinLayout.h"

#include <QString>
#include <QWidget>
#include <span>
#include <stdexcept>
#include <string>

template <class Control> Control& FindControl(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromUtf8(name));
    if (!control)
        throw std::logic_error(std::string("no control named ") + name);
    return *control;
}

// The control of `id` in the window's control table.
template <class Control>
Control& FindControl(const QWidget& window, std::span<const Layout::ControlBox> table, int id) {
    const Layout::ControlBox* box = Layout::ControlOf(table, id);
    if (!box)
        throw std::logic_error("no control " + std::to_string(id) + " in the table");
    return FindControl<Control>(window, box->name);
}
