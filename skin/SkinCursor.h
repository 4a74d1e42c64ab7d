#pragma once

#include "skin/SkinCursorKind.h"

#include <QCursor>

class SkinnedWindow;

// The shape of a kind built from the program's cursor pictures; Arrow gives the system arrow.
QCursor MakeSkinCursor(SkinCursor kind);

// Makes `kind` the window's pointer when it differs from `current`, and records it. Returns
// whether the pointer was set. Values outside 1..5 do nothing.
bool SetSkinCursor(SkinnedWindow& window, SkinCursor& current, SkinCursor kind);
