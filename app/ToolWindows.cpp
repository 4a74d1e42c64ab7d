#include "app/ToolWindows.h"

#include "fit/FitDlg.h"
#include "platform/SkinnedWindow.h"
#include "solver/SolverDlg.h"

#include <memory>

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
    RunTool<CSolverDlg>(launcher, running);
}

void RunFitWindow(SkinnedWindow* launcher, SkinnedWindow*& running) {
    RunTool<CFitDlg>(launcher, running);
}
