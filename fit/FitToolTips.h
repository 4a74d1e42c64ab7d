#pragma once
// The fitting window's picture buttons by name, with their keys, for the tooltips. No Qt.

#include <string>

// The tooltip of the picture button at a client point; empty where there is none.
std::string FitToolTipAt(int x, int y);
