#pragma once
// The solver's picture buttons by name, with their keys, in the tooltips' wording ("Name (Key)").
// No Qt.

#include "layout/SolverSkinLayout.h"

// The name of a strip button: the methods, the expand toggle and the plot tools.
const char* SolverStripName(SolverSkin::StripIndex strip);
// The name of a plain button; the press and hover records of one button share it, and the
// roll button names what it does in the window's present shape.
const char* SolverButtonName(SolverSkin::ButtonIndex button, bool rolled);
