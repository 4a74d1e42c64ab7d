#pragma once
// The program icon in every size drawn for it, so the notification area gets a sharp one.

#include <QIcon>

QIcon ProgramIcon();
