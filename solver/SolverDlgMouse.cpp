// The solver window's mouse handling: skin buttons, method and tool groups, dragging by the
// title strip, the plot's pan, zoom and interval tools, and the pointer shape.
#include "solver/SolverDlg.h"

#include "platform/X11Window.h"
#include "tool/PlotDrawing.h"

using namespace SolverSkin;

// Runs while the left button is down, from the press and from moves, so the lit flags follow the
// pointer. RunLitButtonActions then acts on the buttons still lit at release: sliding off one
// before letting go cancels it.
void CSolverDlg::PressTracking(int x, int y) {
    if (fields_.inactive)
        return;
    DeviceContext dc = ClientDC();
    for (int i : {AboutButton, HideButton, RollButton, CloseButton, SolvePress})
        buttons_[i].Track(dc, skin_.sprites, x, y);
    // The reset-view button belongs to the plot, so it is tracked only while the plot is on
    // screen.
    if (fields_.PlotShown())
        buttons_[ResetViewPress].Track(dc, skin_.sprites, x, y);
}

// The strip buttons have two modes here: with a press in progress they are updated as held,
// otherwise as plain hover. The hover pictures of the solve and reset-view buttons are left alone
// during a press.
void CSolverDlg::HoverUpdate(int x, int y) {
    if (fields_.inactive)
        return;
    DeviceContext dc = ClientDC();
    const bool plot = fields_.PlotShown();
    if (plot && !pointer_.buttonPress)
        buttons_[ResetViewHover].Track(dc, skin_.sprites, x, y);
    SkinStripButton& toggle = strips_[ExpandStrip];
    if (pointer_.buttonPress) {
        if (plot)
            for (SkinStripButton& tool : Tools())
                tool.Update(dc, skin_.sprites, x, y, {.held = true});
        for (SkinStripButton& method : Methods())
            method.Update(dc, skin_.sprites, x, y, {.held = true});
        toggle.Update(dc, skin_.sprites, x, y, {.held = true, .quiet = toggle.latched});
    } else {
        if (plot)
            for (SkinStripButton& tool : Tools())
                tool.Update(dc, skin_.sprites, x, y);
        buttons_[SolveHover].Track(dc, skin_.sprites, x, y);
        for (SkinStripButton& method : Methods())
            method.Update(dc, skin_.sprites, x, y);
        toggle.Update(dc, skin_.sprites, x, y);
    }
}

// Reads f at the plot column under client x and lets ApplyReadout put the result into the fields.
// With the interval selection being dragged, the held buttons are passed on as well.
void CSolverDlg::PointerReadoutAt(int x, bool leftHeld, bool rightHeld) {
    // FProgram is dereferenced below, so an invalid function must end here.
    if (!function_.Valid())
        return;
    const PointerReadout readout =
        ReadoutAtColumn(view_, *function_.FProgram(), view_.ColumnOfClientX(x));
    const ReadoutSelection plan =
        ApplyReadout(fields_, readout, pointer_.selectionDrag, leftHeld, rightHeld);
    // The whole-window repaint comes before the strip is inverted; the other way round it would
    // paint over the strip.
    if (plan.repaintWindow)
        RedrawWindow();
    if (plan.invertStrip) {
        DeviceContext dc = ClientDC();
        InvertStrip(dc, plan.stripFrom, plan.stripTo);
    }
    WriteFields();
}

void CSolverDlg::OnLButtonDown(unsigned flags, int x, int y) {
    for (SkinStripButton& tool : Tools())
        tool.lit = false;
    const PointerContext context{function_.Valid()};
    const SolverPointer::LeftPressPlan plan =
        pointer_.LeftPress(fields_, context, x, y, PointerOnScreen());
    // A stopped press goes no further: neither the buttons nor the readout see it.
    if (plan.stopped)
        return;
    if (plan.trackButtons) {
        PressTracking(x, y);
        HoverUpdate(x, y);
    }
    if (plan.readout)
        PointerReadoutAt(x, true, (flags & MK_RBUTTON) != 0);
}

void CSolverDlg::OnRButtonDown(unsigned flags, int x, int y) {
    const PointerContext context{function_.Valid()};
    const SolverPointer::RightPressPlan plan =
        pointer_.RightPress(fields_, context, x, y, PointerOnScreen());
    if (plan.readout)
        PointerReadoutAt(x, (flags & MK_LBUTTON) != 0, true);
}

// SolverPointer decides what the move means and changes its own state and the view; the plan it
// returns says what is left to draw or move here.
void CSolverDlg::OnMouseMove(unsigned flags, int x, int y) {
    const bool left = (flags & MK_LBUTTON) != 0;
    const bool right = (flags & MK_RBUTTON) != 0;
    const PointerContext context{function_.Valid()};
    const SolverPointer::MovePlan plan = pointer_.Move(
        fields_, context, view_, x, y, PointerOnScreen(), left, right, (flags & MK_CONTROL) != 0);
    if (plan.readout == SolverPointer::MovePlan::Readout::Show) {
        PointerReadoutAt(x, left, right);
    } else if (plan.readout == SolverPointer::MovePlan::Readout::Clear) {
        ClearReadout(fields_);
        WriteFields();
    }
    // Only the function's dots are drawn during the move; the release handlers call PlotRefresh
    // once the drag is over.
    if (plan.replotDots) {
        DeviceContext dc = ClientDC();
        PlotFunctionDots(dc);
    }
    if (plan.moveWindow)
        MoveBy(plan.dx, plan.dy);
    if (plan.pressTracking)
        PressTracking(x, y);
    if (plan.hover) {
        HoverUpdate(x, y);
        // The pointer keeps its shape while a press on a button is held.
        if (!pointer_.buttonPress)
            SetSkinCursor(*this, pointer_.shape, pointer_.ShapeAt(fields_, x, y));
    }
}

bool CSolverDlg::OnSetCursor() {
    return pointer_.shape != SkinCursor::Arrow;
}

// The order matters. LeftRelease closes the drag first, then armed strip buttons commit, so the
// tool tests further down see the tool just chosen. The lit actions run before the tracking at
// (-1, -1), which would put out the flags they read.
void CSolverDlg::OnLButtonUp(unsigned, int x, int y) {
    const SolverPointer::ReleasePlan plan = pointer_.LeftRelease(view_, x, y);
    // The methods fill the strips before ExpandStrip, so a span of ExpandStrip + 1 covers them and
    // the toggle; MethodCommit handles both.
    if (AnyArmed(std::span<const SkinStripButton>(strips_.data(), ExpandStrip + 1)))
        MethodCommit();
    if (AnyArmed(Tools()))
        ToolCommit();
    if (plan.refreshAfterDrag || plan.zoomClicked) {
        DeviceContext dc = ClientDC();
        PlotRefresh(dc);
        if (plan.refreshAfterDrag && !plan.zoomClicked && fields_.expanded && function_.Valid() &&
            fields_.tool == PlotTool::Mark)
            InvertBandNow(dc);
    }
    RunLitButtonActions();
    // Once another tool is chosen the interval band has to go: the flag is cleared before the
    // refresh, so the plot is redrawn without it.
    if (fields_.tool != PlotTool::Mark && fields_.bandShown) {
        fields_.bandShown = false;
        DeviceContext dc = ClientDC();
        PlotRefresh(dc);
    }
    // A point outside the window takes the pointer off every button, returning them to their
    // normal pictures.
    PressTracking(-1, -1);
    HoverUpdate(-1, -1);
    if (plan.wasTitleDrag) {
        DeviceContext dc = ClientDC();
        DrawFormulaPanel(dc);
    }
}

void CSolverDlg::RunLitButtonActions() {
    if (buttons_[CloseButton].lit) {
        // The controls' texts are read into the fields before closing, and the return keeps any
        // other action from running after OnOK.
        ReadFields();
        OnOK();
        return;
    }
    if (buttons_[HideButton].lit) {
        // Back from the notification icon it shows its normal picture again.
        DeviceContext dc = ClientDC();
        buttons_[HideButton].Track(dc, skin_.sprites, -1, -1);
        hide();
    }
    if (buttons_[SolvePress].lit)
        Solve();
    // PressTracking skips this button while the plot is hidden, so its flag counts only with the
    // plot shown.
    if (fields_.PlotShown() && buttons_[ResetViewPress].lit)
        ResetView();
    if (buttons_[RollButton].lit) {
        buttons_[RollButton].lit = false;
        RollToggle();
    }
    if (buttons_[AboutButton].lit)
        ShowAbout();
}

void CSolverDlg::OnRButtonUp(unsigned, int x, int y) {
    const SolverPointer::ReleasePlan plan = pointer_.RightRelease(view_, x, y);
    if (plan.refreshAfterDrag || plan.zoomClicked) {
        DeviceContext dc = ClientDC();
        PlotRefresh(dc);
    }
}

// The second press of a quick pair arrives here instead of in OnLButtonDown, so where a double
// click has no meaning of its own it is passed on as an ordinary press.
void CSolverDlg::OnLButtonDblClk(unsigned flags, int x, int y) {
    switch (pointer_.LeftDoubleClick(fields_, x, y)) {
    case SolverPointer::DoubleClick::Stop:
        return;
    case SolverPointer::DoubleClick::Roll:
        RollToggle();
        return;
    case SolverPointer::DoubleClick::Press:
        OnLButtonDown(flags, x, y);
        return;
    }
}

void CSolverDlg::OnRButtonDblClk(unsigned flags, int x, int y) {
    OnRButtonDown(flags, x, y);
    OnRButtonDown(flags, x, y);
}

// Commits whatever strip button is armed, by mouse release or by key: Alt+3, for instance, arms
// Methods()[2] and calls this. An armed toggle takes precedence and returns before the method
// group is looked at.
void CSolverDlg::MethodCommit() {
    SkinStripButton& toggle = strips_[ExpandStrip];
    DeviceContext dc = ClientDC();
    for (SkinStripButton& method : Methods())
        method.lit = false;
    toggle.lit = false;
    if (toggle.armed) {
        toggle.latched = !toggle.latched;
        toggle.Update(dc, skin_.sprites, -1, -1, {.force = true});
        ExpandToggle();
        // Left armed, the toggle would be found by the next left release and switch the window's
        // shape again.
        toggle.armed = false;
        AnnounceButtonStates();
        // The new shape, for a screen reader: the toggle's press moves no focus.
        Announce(fields_.expanded ? "Ventana ampliada: gráfica, informe y fórmulas"
                                  : "Ventana reducida",
                 SolverSkin::kStrips[ExpandStrip].window);
        return;
    }
    // A negative result means no method was committed, so the fields, the kept work and the report
    // stay as they are.
    const int chosen = CommitRadioGroup(dc, skin_.sprites, Methods());
    if (chosen < 0)
        return;
    fields_.method = RootMethodAtButton(chosen);
    AnnounceButtonStates();
    work_->Changed();
    MarkReportOutdated();
    // A method that starts from one point has no use for a separate second limit, so it takes the
    // first one's value.
    if (SolverFields::UsesOnePoint(fields_.method))
        CopyFirstLimitToSecond();
}

void CSolverDlg::ToolCommit() {
    DeviceContext dc = ClientDC();
    const int chosen = CommitRadioGroup(dc, skin_.sprites, Tools());
    if (chosen < 0)
        return;
    // The old tool is kept to tell a real change: inverting the band again when the interval tool
    // was already chosen would wipe it out.
    const PlotTool previous = fields_.tool;
    fields_.tool = kToolButtonOrder[chosen];
    AnnounceButtonStates();
    // Choosing the interval tool shows its band at once.
    if (fields_.tool == PlotTool::Mark && previous != PlotTool::Mark)
        InvertBandNow(dc);
}

void CSolverDlg::ResetView() {
    view_.Reset();
    fields_.firstLimitText = SolverFields::kDefaultLimit;
    fields_.secondLimitText = SolverFields::kDefaultLimit;
    WriteFields();
    // The numeric limits are set after WriteFields and any change handlers it runs, so both are 0
    // when the plot is refreshed.
    fields_.a = 0;
    fields_.b = 0;
    DeviceContext dc = ClientDC();
    PlotRefresh(dc);
}

void CSolverDlg::OnActivate(Activation state) {
    // An activation that arrives with a mouse button down counts as one made by a click.
    if (state == Activation::Active && MouseButtonHeld(this))
        state = Activation::ClickActive;
    if (state == Activation::Inactive)
        fields_.Deactivate();
    else
        fields_.Activate(state == Activation::ClickActive);
    // Activation can come before the skin is loaded; the state above is still recorded, but there
    // is nothing to paint the title strip with.
    if (skin_.sprites.IsEmpty())
        return;
    DeviceContext dc = ClientDC();
    PaintTitleStrip(dc);
}
