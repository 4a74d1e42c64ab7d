#pragma once
// The solver's controls named for assistive technology.

class QWidget;

void NameSolverControls(QWidget& window);
