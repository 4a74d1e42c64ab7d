#include "tool/OpenTools.h"

int SolverOpen = 0;
int FitOpen = 0;
