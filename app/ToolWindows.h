#pragma once
// The two tool windows as the launcher sees them: whether each exists, and where each is run.

#include "tool/OpenTools.h"

class SkinnedWindow;

// Each builds its tool with the launcher as parent, keeps it in `running` while it runs
// modally, and destroys it when it ends.
void RunSolverWindow(SkinnedWindow* launcher, SkinnedWindow*& running);
void RunFitWindow(SkinnedWindow* launcher, SkinnedWindow*& running);
