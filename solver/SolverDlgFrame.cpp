// The solver's view framed on a run's picture: after each run that draws one, and again with F6
// or "Encuadrar la construcción" in the report's menu. The reset-view button still brings back
// the default view; pan and zoom start from the framed one.
#include "solver/SolverDlg.h"

#include "solver/RunFrame.h"

void CSolverDlg::FrameNewRun(double a, double b) {
    runFrame_ = RunFrameView(view_, overlay_, a, b, function_.FProgram());
    view_ = runFrame_;
}

void CSolverDlg::FrameRun() {
    // The picture is gone once the fields change; so is the frame.
    if (overlay_.Empty() || !function_.Valid())
        return;
    view_ = runFrame_;
    RedrawPlot();
}
