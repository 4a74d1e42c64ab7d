#pragma once
// The solver window's picture buttons by name, with their keys, for the tooltips. No Qt.

#include "solver/SolverFields.h"

#include <string>

// The tooltip of the picture button at a client point in the window's present shape; empty
// where there is none.
std::string SolverToolTipAt(int x, int y, const SolverFields& fields);
