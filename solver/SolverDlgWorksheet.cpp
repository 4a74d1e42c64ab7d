// "Guardar hoja PDF...": the last run as a worksheet to hand in, with f and f', the run's fields,
// the plot as it stands with the run's picture, the iteration table and the verdict.

#include "platform/ReportList.h"
#include "print/WorksheetContent.h"
#include "print/WorksheetPdf.h"
#include "solver/SolverDlg.h"
#include "tool/SaveFileBox.h"

#include <QFileInfo>

bool CSolverDlg::CanSaveWorksheet() const {
    // A dimmed report no longer answers the fields, which the sheet would name.
    return !report_->Lines().empty() && !report_->Dimmed();
}

void CSolverDlg::SaveWorksheet() {
    const QString path = AskSaveFileName(
        this, QStringLiteral("Guardar hoja PDF"), QStringLiteral("hoja.pdf"),
        {QStringLiteral("PDF (*.pdf)")}, [](const QString& given, const QString&) {
            return QFileInfo(given).suffix().isEmpty() ? given + QStringLiteral(".pdf") : given;
        });
    if (path.isEmpty())
        return;
    const std::string* secondLimit =
        SolverFields::UsesOnePoint(fields_.method) ? nullptr : &fields_.secondLimitText;
    const HandoutSheet sheet = RootFindingSheet(
        reportTable_, function_.F(), function_.Derivative(),
        RunSettings(fields_.method, fields_.firstLimitText, secondLimit, fields_.toleranceText),
        fields_.angleUnit);
    const SaveOutcome outcome = SaveWorksheetPdf(LocalPath(path), sheet, PlotForHandout());
    if (!outcome.saved)
        ShowNotSaved(this, path, outcome.reason);
}
