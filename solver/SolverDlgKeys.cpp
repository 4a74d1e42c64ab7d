// The solver window's keys: Enter and F5 solve, F6 frames the plot on the run's picture, F7
// switches the angle unit, Alt+1 to Alt+5 choose the method and F11 expands and collapses, each
// through the same steps as a click on its button; with the plot focused, the arrows, + and -, 0
// move the view as the mouse does. The tab order: function, limits, tolerance, then with the plot
// on screen the report and the plot.
#include "solver/SolverDlg.h"

#include "platform/ReportList.h"
#include "solver/SolverKeys.h"
#include "solver/SolverToolTips.h"
#include "tool/PlotFocus.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace SolverSkin;

namespace {

SolverKey KeyOf(int qtKey, Qt::KeyboardModifiers mods) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return SolverKey::Digit;
    switch (qtKey) {
    case Qt::Key_Menu:
        return SolverKey::Menu;
    case Qt::Key_F10:
        return mods & Qt::ShiftModifier ? SolverKey::Menu : SolverKey::Other;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return SolverKey::Enter;
    case Qt::Key_F5:
        return SolverKey::F5;
    case Qt::Key_F6:
        return SolverKey::F6;
    case Qt::Key_F7:
        return SolverKey::F7;
    case Qt::Key_F11:
        return SolverKey::F11;
    default:
        return SolverKey::Other;
    }
}

constexpr int kReportMenuInset = 10;

} // namespace

bool CSolverDlg::MouseBusy() const {
    return pointer_.buttonPress || pointer_.titleDrag || pointer_.panning || pointer_.zoomDrag ||
           pointer_.selectionDrag;
}

bool CSolverDlg::PreTranslateKey(QObject* target, QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    const SolverKeyStroke stroke{KeyOf(key, mods),
                                 key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : 0,
                                 (mods & Qt::AltModifier) != 0,
                                 (mods & Qt::ControlModifier) != 0,
                                 IsHeldRepeat(event),
                                 MouseBusy() || fields_.rolled,
                                 target == report_.get()};
    switch (SolverKeyActionOf(stroke)) {
    case SolverKeyAction::Solve:
        Solve();
        return true;
    case SolverKeyAction::FrameRun:
        FrameRun();
        return true;
    case SolverKeyAction::SwitchAngles:
        SwitchAngleUnit();
        return true;
    case SolverKeyAction::ChooseMethod:
        ChooseMethodByKey(stroke.digit);
        return true;
    case SolverKeyAction::ToggleExpand:
        ClickExpandToggle();
        return true;
    case SolverKeyAction::ReportMenu:
        // Opened just inside the list's corner, where a keyboard user's eyes already are.
        TrackReportMenu(report_->mapToGlobal(QPoint(kReportMenuInset, kReportMenuInset)));
        return true;
    case SolverKeyAction::Swallow:
        return true;
    case SolverKeyAction::PassOn:
        break;
    }
    if (target == plotFocus_.get())
        return OnPlotKey(event);
    return false;
}

void CSolverDlg::ChooseMethodByKey(int code) {
    SkinStripButton& method = Methods()[static_cast<std::size_t>(code - 1)];
    // As a click: the button already chosen arms nothing and nothing changes.
    if (method.latched)
        return;
    method.armed = true;
    MethodCommit();
}

void CSolverDlg::ClickExpandToggle() {
    strips_[ExpandStrip].armed = true;
    MethodCommit();
}

bool CSolverDlg::OnPlotKey(const QKeyEvent& event) {
    const PlotKeyStroke stroke = PlotStrokeOf(event, IsHeldRepeat(event), MouseBusy());
    const PlotKeyPlan plan = PlotKeyPlanOf(stroke);
    switch (plan.action) {
    case PlotKeyAction::None:
        // A plot key the mouse holds back does nothing; Tab, Escape and the rest go on.
        return stroke.key != PlotKey::Other;
    case PlotKeyAction::Pan:
    case PlotKeyAction::ZoomIn:
    case PlotKeyAction::ZoomOut:
        // Redrawn as after a mouse pan: connected curves, the run's picture and the band.
        if (ApplyPlotKeyPlan(view_, plan))
            RedrawPlot();
        break;
    case PlotKeyAction::Reset:
        // As the reset-view button, which also sets both limits back to 0.
        ResetView();
        break;
    case PlotKeyAction::ActAtCentre:
        // The interval tool sets the limits by dragging; Space has nothing to do here.
        return true;
    }
    ShowCentreReadout();
    return true;
}

void CSolverDlg::ShowCentreReadout() {
    PointerReadoutAt(PlotArea::kCentreX, false, false);
}

void CSolverDlg::UpdateTabStops() {
    // The report and the plot are out of the window while it is collapsed or rolled up.
    const bool shown = fields_.PlotShown();
    if (!shown && (report_->hasFocus() || plotFocus_->hasFocus()))
        functionEdit_->setFocus(Qt::TabFocusReason);
    report_->setFocusPolicy(shown ? Qt::StrongFocus : Qt::ClickFocus);
    plotFocus_->setVisible(shown);
    // The pointer readouts lie out of the collapsed window: hidden, a screen reader does not
    // take them for being on screen. Nothing of the window changes.
    pointerXEdit_->setVisible(shown);
    pointerYEdit_->setVisible(shown);
}

std::string CSolverDlg::ToolTipAt(int x, int y) const {
    return SolverToolTipAt(x, y, fields_);
}
