// The solver window's shapes: growing to the plot and shrinking back, rolling up to the title
// strip and down again, each through stepped sizes with a repaint at every step.
#include "solver/SolverDlg.h"

void CSolverDlg::RunSteps(const std::vector<ResizeStep>& steps) {
    const QPoint corner = WindowRect().topLeft();
    for (const ResizeStep& step : steps) {
        MoveWindow(QRect(corner, QSize(step.size.width, step.size.height)), true);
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
}

void CSolverDlg::SetRollPictures(bool rolled) {
    const int shift = rolled ? SolverSkin::kRolledPictureShift : 0;
    const Layout::Button& b = SolverSkin::kButtons[SolverSkin::RollButton];
    SkinButton& roll = buttons_[SolverSkin::RollButton];
    roll.Init(Rect{b.lit.left + shift, b.lit.top, b.lit.right + shift, b.lit.bottom},
              Rect{b.normal.left + shift, b.normal.top, b.normal.right + shift, b.normal.bottom},
              Rect{b.window.left, b.window.top, b.window.right, b.window.bottom}, 0);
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
}
