#pragma once
// The solver window's pointer and button state: the tool windows' shared drags and zoom clicks,
// extended with the interval tool's readout and selection drag, the click that only activates
// the window, and the double click that rolls it up. The window draws what these decide. No Qt.

#include "solver/SolverFields.h"
#include "tool/PlotView.h"
#include "tool/ToolPointer.h"

// What a handler needs to know of the window besides the pointer.
struct PointerContext {
    bool functionValid = false;
};

class SolverPointer : public ToolPointer {
  public:
    SolverPointer() : ToolPointer(true) {}

    bool selectionDrag = false; // the interval tool sets a or b from the pointer

    struct LeftPressPlan {
        bool stopped = false;      // inactive window, or the click that activated it
        bool trackButtons = false; // press tracking and hover update
        bool readout = false;      // pointer readout with selection
    };
    LeftPressPlan LeftPress(SolverFields& fields, const PointerContext& context, int x, int y,
                            Point screen);

    struct RightPressPlan {
        bool stopped = false;
        bool readout = false;
    };
    RightPressPlan RightPress(SolverFields& fields, const PointerContext& context, int x, int y,
                              Point screen);

    struct MovePlan : ToolPointer::MovePlan {
        enum class Readout { None, Show, Clear } readout = Readout::None;
    };
    MovePlan Move(const SolverFields& fields, const PointerContext& context, PlotView& view, int x,
                  int y, Point screen, bool leftHeld, bool rightHeld, bool ctrl);

    // Pointer shape for a move that is part of no drag.
    SkinCursor ShapeAt(const SolverFields& fields, int x, int y) const;

    // Steps before and after the buttons' commits: flags, the end of drags and the zoom-in
    // click. The commits and the lit buttons' actions come between, in the window.
    ReleasePlan LeftRelease(PlotView& view, int x, int y);
    ReleasePlan RightRelease(PlotView& view, int x, int y);

    enum class DoubleClick { Stop, Roll, Press };
    DoubleClick LeftDoubleClick(SolverFields& fields, int x, int y);

  private:
    // Whether a press with the interval tool starts a selection drag.
    bool Selects(const SolverFields& fields, const PointerContext& context,
                 std::optional<PlotTool> tool) const;
    // The inactive window and the click that activates it take no press.
    static bool PressStopped(SolverFields& fields);
};
