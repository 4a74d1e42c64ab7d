#pragma once
// The solver's picture buttons by name, with their keys ("Name (Key)"): the words of their
// tooltips and of what assistive technology says.
// No Qt.

#include "layout/SolverSkinLayout.h"

// The name of a strip button: the methods, the expand toggle (named for what it does in the
// window's present size) and the plot tools.
const char* SolverStripName(SolverSkin::StripIndex strip, bool expanded);
// The name of a plain button; the press and hover records of one button share it, and the
// roll button names what it does in the window's present shape.
const char* SolverButtonName(SolverSkin::ButtonIndex button, bool rolled);
