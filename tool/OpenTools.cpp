/*
 * Defines the two flags, both false until a tool window exists.
 */
#include "tool/OpenTools.h"

bool SolverOpen = false;
bool FitOpen = false;
