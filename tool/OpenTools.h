#pragma once
// Whether each tool window exists: true while a solver window, respectively a curve-fitting
// window, exists. The tool windows set and clear them; the launcher reads them to bring hidden
// tools back from the notification icon.

extern bool SolverOpen;
extern bool FitOpen;
