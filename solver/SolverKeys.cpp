#include "solver/SolverKeys.h"

namespace {

constexpr int kMethodCount = 5;

} // namespace

SolverKeyAction SolverKeyActionOf(const SolverKeyStroke& stroke) {
    switch (stroke.key) {
    case SolverKey::Enter:
        // Enter solves in every field, held or not, as it always has.
        return SolverKeyAction::Solve;
    case SolverKey::F5:
        // A held F5 does not solve again and again.
        return stroke.repeat ? SolverKeyAction::Swallow : SolverKeyAction::Solve;
    case SolverKey::F6:
        // While the mouse pans or zooms, the view is the mouse's.
        return stroke.repeat || stroke.buttonsOutOfReach ? SolverKeyAction::Swallow
                                                         : SolverKeyAction::FrameRun;
    case SolverKey::F7:
        // A held F7 would flip the unit back and forth; while the mouse drags, the plot it
        // draws is the mouse's.
        return stroke.repeat || stroke.buttonsOutOfReach ? SolverKeyAction::Swallow
                                                         : SolverKeyAction::SwitchAngles;
    case SolverKey::F11:
        // A held F11 would grow and shrink the window without end.
        if (stroke.repeat || stroke.buttonsOutOfReach)
            return SolverKeyAction::Swallow;
        return SolverKeyAction::ToggleExpand;
    case SolverKey::Digit:
        if (!stroke.alt || stroke.ctrl)
            return SolverKeyAction::PassOn;
        if (stroke.digit < 1 || stroke.digit > kMethodCount)
            return SolverKeyAction::PassOn;
        if (stroke.repeat || stroke.buttonsOutOfReach)
            return SolverKeyAction::Swallow;
        return SolverKeyAction::ChooseMethod;
    case SolverKey::Menu:
        if (!stroke.onReport)
            return SolverKeyAction::PassOn;
        return stroke.repeat || stroke.buttonsOutOfReach ? SolverKeyAction::Swallow
                                                         : SolverKeyAction::ReportMenu;
    case SolverKey::Other:
        break;
    }
    return SolverKeyAction::PassOn;
}
