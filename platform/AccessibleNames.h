#pragma once
// Spoken names for a window's controls, found among its children by their object names (the
// names the window's layout table gives them).

#include <QWidget>
#include <span>

struct AccessibleName {
    const char* objectName;
    const char* spoken; // UTF-8, in Spanish
};

void SetAccessibleNames(QWidget& window, std::span<const AccessibleName> names);
