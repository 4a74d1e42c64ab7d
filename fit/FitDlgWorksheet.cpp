// "Guardar hoja PDF...": the last fit as a worksheet to hand in, with the points and the fitted
// polynomial's value at each, p(x), R² and the plot as it stands with the points.

#include "fit/FitDlg.h"
#include "fit/TablePoints.h"
#include "print/WorksheetContent.h"
#include "print/WorksheetPdf.h"
#include "tool/PlotHandout.h"
#include "tool/SaveFileBox.h"

#include <QFileInfo>

HandoutPlot CFitDlg::PlotForHandout() const {
    HandoutPlot plot = HandoutOfView(m_view);
    plot.curves.push_back({&m_state.m_program, kHandoutRed, "f(x)"});
    for (const PlotPoint& point : TablePoints(m_state.m_data))
        plot.points.push_back({point.x, point.y});
    return plot;
}

bool CFitDlg::CanSaveWorksheet() const {
    return m_lastSummary.has_value() && m_state.m_lastFit.has_value();
}

void CFitDlg::SaveWorksheet() {
    CloseEditor();
    const QString path = AskSaveFileName(
        this, QStringLiteral("Guardar hoja PDF"), QStringLiteral("hoja.pdf"),
        {QStringLiteral("PDF (*.pdf)")}, [](const QString& given, const QString&) {
            return QFileInfo(given).suffix().isEmpty() ? given + QStringLiteral(".pdf") : given;
        });
    if (path.isEmpty())
        return;
    const SaveOutcome outcome =
        SaveWorksheetPdf(LocalPath(path), FitSheet(m_state, m_lastSummary), PlotForHandout());
    if (!outcome.saved)
        ShowNotSaved(this, path, outcome.reason);
}
