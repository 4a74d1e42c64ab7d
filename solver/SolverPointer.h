#pragma once
// The solver window's pointer and button state: which drag a press started, what each move and
// release does to the plot view, and the pointer shape. The window draws what these decide.
// No Qt.

#include "solver/SolverFields.h"
#include "tool/PlotView.h"

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// What a handler needs to know of the window besides the pointer.
struct PointerContext {
    bool functionValid = false;
};

class SolverPointer {
  public:
    // Flags; only one of title drag, panning, zoom drag and selection drag starts per press.
    bool titleDrag = false;
    bool buttonPress = false; // a press outside the title drag area and the plot: buttons follow
    bool panning = false;
    bool zoomDrag = false;
    bool zoomDragged = false;      // the zoom drag moved, so its release is no zoom click
    bool zoomPressPending = false; // no move yet since the zoom press
    bool zoomRecentred = false;    // a zoom click recentred and the pointer has not moved since
    bool selectionDrag = false;    // the interval tool sets a or b from the pointer
    ScreenPoint anchor;
    int cursorKind = 0; // 0 until the first move

    struct LeftPressPlan {
        bool stopped = false;      // inactive window, or the click that activated it
        bool trackButtons = false; // press tracking and hover update
        bool readout = false;      // pointer readout with selection
    };
    LeftPressPlan LeftPress(SolverFields& fields, const PointerContext& context, int x, int y,
                            ScreenPoint screen);

    struct RightPressPlan {
        bool stopped = false;
        bool readout = false;
    };
    RightPressPlan RightPress(SolverFields& fields, const PointerContext& context, int x, int y,
                              ScreenPoint screen);

    struct MovePlan {
        enum class Readout { None, Show, Clear } readout = Readout::None;
        bool replotDots = false; // a pan or zoom drag step moved the view: f alone, as dots
        bool moveWindow = false; // title drag by (dx, dy)
        int dx = 0;
        int dy = 0;
        bool pressTracking = false; // the held press follows the pointer over the buttons
        bool hover = false;         // no drag: hover update and the pointer shape
    };
    MovePlan Move(const SolverFields& fields, const PointerContext& context, PlotView& view, int x,
                  int y, ScreenPoint screen, bool leftHeld, bool rightHeld, bool ctrl);

    // Pointer shape for a move that is part of no drag.
    int KindAt(const SolverFields& fields, int x, int y) const;

    struct LeftReleasePlan {
        bool wasTitleDrag = false;
        bool refreshAfterDrag = false; // a pan, zoom or title drag ended: plot again (and band)
        bool zoomClicked = false;      // the view was recentred and zoomed in
    };
    // Steps before and after the buttons' commits: flags, the end of drags and the zoom-in
    // click. The commits and the lit buttons' actions come between, in the window.
    LeftReleasePlan LeftRelease(PlotView& view, int x, int y);

    struct RightReleasePlan {
        bool refreshAfterDrag = false;
        bool zoomClicked = false;
    };
    RightReleasePlan RightRelease(PlotView& view, int x, int y);

    enum class DoubleClick { Stop, Roll, Press };
    DoubleClick LeftDoubleClick(SolverFields& fields, int x, int y);

  private:
    bool ZoomClickAt(int x, int y) const;
};
