#pragma once
// The pointer and button state both tool windows share: a left press starts a title drag in the
// strip's drag area, a press on the buttons elsewhere, or a pan or zoom drag over the plot; moves
// drag the window, pan in steps of 10 pixels keeping the rest, or zoom; releases end the drags,
// and where the window has zoom clicks a zoom press that did not move zooms in (left) or out
// (right) around the clicked point. The windows carry out the plans these return and extend
// them with their own tools. No Qt.

#include "layout/Point.h"
#include "skin/SkinCursorKind.h"
#include "tool/PlotTool.h"
#include "tool/PlotView.h"

#include <optional>

class ToolPointer {
  public:
    explicit ToolPointer(bool zoomClicks) : zoomClicks_(zoomClicks) {}

    // Only one of title drag, button press, panning and zoom drag starts per press.
    bool titleDrag = false;
    bool buttonPress = false; // a left press outside the title drag area and the plot
    bool panning = false;
    bool zoomDrag = false;
    bool zoomDragged = false;      // the zoom drag moved, so its release is no zoom click
    bool zoomPressPending = false; // no move yet since the zoom press
    bool zoomRecentred = false;    // a zoom click recentred and the pointer has not moved since
    Point anchor;                  // the pointer on screen at the press or the last drag step
    SkinCursor shape = SkinCursor::None; // the pointer shape shown; None until the first move

    // The start of every left press, also of one the window then ignores: a title drag in the
    // strip's drag area, and the anchor.
    void StartLeftPress(int x, int y, Point screen);

    struct PressPlan {
        bool trackButtons = false; // the press fell on the buttons' side: press tracking
        // The press fell on the plot with this tool; pan and zoom have begun their drags.
        std::optional<PlotTool> plotTool;
    };
    // The rest of a left press the window takes, after StartLeftPress. `tool` is the tool the
    // press acts with over the plot.
    PressPlan TakeLeftPress(int x, int y, bool plotShown, std::optional<PlotTool> tool);
    // A right press the window takes: over the plot it begins a zoom drag with the zoom tool.
    PressPlan TakeRightPress(int x, int y, Point screen, bool plotShown,
                             std::optional<PlotTool> tool);

    // A move that is no drag ends the zoom press: the first move after a zoom press only ends
    // the press, a later one with no button held ends the recentring.
    void NoteMove(bool buttonHeld);

    struct MovePlan {
        bool replotDots = false; // a pan or zoom drag step moved the view: f alone, as dots
        bool moveWindow = false; // title drag by (dx, dy)
        int dx = 0;
        int dy = 0;
        bool pressTracking = false; // the held press follows the pointer over the buttons
        bool hover = false;         // no drag: hover update and the pointer shape
    };
    MovePlan Move(PlotView& view, Point screen, bool leftHeld, bool rightHeld, bool ctrl);

    struct ReleasePlan {
        bool wasTitleDrag = false;
        bool refreshAfterDrag = false; // a pan, zoom or title drag ended: plot again
        bool zoomClicked = false;      // the view was recentred and zoomed in or out
    };
    ReleasePlan LeftRelease(PlotView& view, int x, int y);
    ReleasePlan RightRelease(PlotView& view, int x, int y);

    // The view is being dragged: the curve is drawn as dots until the release.
    bool DraggingView() const { return panning || zoomDrag; }

  private:
    // Ends a zoom drag; a press that did not move, released where its pointer showed the zoom
    // tool, recentres once and zooms.
    bool EndZoomPress(PlotView& view, int x, int y, bool zoomIn);

    bool zoomClicks_;
};
