// The solver window's shapes: growing to the plot and shrinking back, rolling up to the title
// strip and down again, each through stepped sizes with a repaint at every step.
#include "solver/SolverDlg.h"

#include "platform/QtGeometry.h"

void CSolverDlg::RunSteps(const std::vector<ResizeStep>& steps) {
    const QPoint corner = WindowRect().topLeft();
    for (const ResizeStep& step : steps) {
        MoveWindow(QRect(corner, ToQSize(step.size)), true);
        if (step.pause)
            Sleep(1);
    }
}

void CSolverDlg::ExpandToggle() {
    if (!fields_.expanded) {
        RunSteps(ExpandSteps());
        fields_.expanded = true;
        // The whole expanded face at once: plot, band and formulas.
        RedrawWindow();
    } else {
        RunSteps(CollapseSteps());
        fields_.expanded = false;
    }
    UpdateTabStops();
}

void CSolverDlg::SetRollPictures(bool rolled) {
    const int shift = rolled ? SolverSkin::kRolledPictureShift : 0;
    const Layout::Button& b = SolverSkin::kButtons[SolverSkin::RollButton];
    SkinButton& roll = buttons_[SolverSkin::RollButton];
    roll.Init(b.lit.Offset(shift, 0), b.normal.Offset(shift, 0), b.window, false);
}

void CSolverDlg::RollToggle() {
    if (!fields_.rolled) {
        RunSteps(RollUpSteps(fields_.expanded));
        fields_.rolled = true;
        DeviceContext dc = ClientDC();
        PaintTitleStrip(dc);
        SetRollPictures(true);
    } else {
        fields_.rolled = false;
        {
            DeviceContext dc = ClientDC();
            PaintTitleStrip(dc);
        }
        RunSteps(RollDownSteps(fields_.expanded));
        SetRollPictures(false);
        RedrawWindow();
    }
    UpdateTabStops();
}
