#pragma once
// The two tool windows as the launcher sees them: whether each exists, and where each is run.

class SkinnedWindow;

// 1 while a solver window exists, respectively a curve-fitting window; the tool windows set
// and clear them, the launcher reads them to bring hidden tools back.
extern int SolverOpen;
extern int FitOpen;

// Each builds its tool with the launcher as parent, keeps it in `running` while it runs
// modally, and destroys it when it ends.
void RunSolverWindow(SkinnedWindow* launcher, SkinnedWindow*& running);
void RunFitWindow(SkinnedWindow* launcher, SkinnedWindow*& running);
