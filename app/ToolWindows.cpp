#include "app/ToolWindows.h"

#include "platform/SkinnedWindow.h"

#include <memory>

int SolverOpen = 0;
int FitOpen = 0;

namespace {

// The one way a tool runs: owned by the launcher, modal to it, gone when it closes.
template <typename Tool> void RunTool(SkinnedWindow* launcher, SkinnedWindow*& running) {
    auto tool = std::make_unique<Tool>(launcher);
    running = tool.get();
    tool->RunModal();
    running = nullptr;
}

} // namespace

void RunSolverWindow(SkinnedWindow* launcher, SkinnedWindow*& running) {
    // The solver window comes here: RunTool<CSolverDlg>(launcher, running);
    (void)launcher;
    (void)running;
}

void RunFitWindow(SkinnedWindow* launcher, SkinnedWindow*& running) {
    // The curve-fitting window comes here: RunTool<CFitDlg>(launcher, running);
    (void)launcher;
    (void)running;
}
