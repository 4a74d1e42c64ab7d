// The solver's handouts: the report's menu copies the report, saves it as CSV or text, and saves
// the plot of f and f' for print.

#include "platform/ReportList.h"
#include "print/TableText.h"
#include "solver/SolverDlg.h"
#include "tool/PlotHandout.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>

namespace {

enum ReportCommand { kCopyReport = 1, kSaveReport, kSavePlot };

} // namespace

void CSolverDlg::TrackReportMenu(QPoint screen) {
    QMenu menu(this);
    const bool haveReport = !report_->Lines().empty();
    const auto add = [&menu](const char* text, int id, bool enabled) {
        QAction* action = menu.addAction(QString::fromUtf8(text));
        action->setData(id);
        action->setEnabled(enabled);
    };
    add("&Copiar informe", kCopyReport, haveReport);
    add("Guardar &informe...", kSaveReport, haveReport);
    add("Guardar &gráfica...", kSavePlot, true);
    const QAction* chosen = menu.exec(screen);
    if (!chosen)
        return;
    switch (chosen->data().toInt()) {
    case kCopyReport:
        CopyReport();
        break;
    case kSaveReport:
        SaveReport();
        break;
    case kSavePlot:
        SavePlot();
        break;
    default:
        break;
    }
}

void CSolverDlg::CopyReport() {
    QApplication::clipboard()->setText(report_->PlainText());
}

void CSolverDlg::SaveReport() {
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString text = QStringLiteral("Texto (*.txt)");
    QString chosenType;
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Guardar informe"),
                                     QStringLiteral("informe.csv"), csv + ";;" + text, &chosenType);
    if (path.isEmpty())
        return;
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty()) {
        suffix = chosenType == text ? QStringLiteral("txt") : QStringLiteral("csv");
        path += "." + suffix;
    }
    // CSV: the iteration table with every digit, for a spreadsheet; any other name: the report
    // as the list shows it.
    const std::string contents = suffix == "csv" && !reportTable_.rows.empty()
                                     ? TableCsv(IterationTable(reportTable_, ReportNumbers::Full))
                                     : report_->PlainText().toStdString();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(contents.data(), static_cast<qint64>(contents.size())) ==
            static_cast<qint64>(contents.size()) &&
        file.commit())
        return;
    QMessageBox::warning(this, QStringLiteral("Quentar"),
                         QStringLiteral("No se pudo guardar %1: %2.")
                             .arg(QFileInfo(path).fileName(), file.errorString()));
}

void CSolverDlg::SavePlot() {
    HandoutPlot plot = HandoutOfView(view_);
    if (const Program* f = function_.FProgram())
        plot.curves.push_back({f, kHandoutRed, "f(x) = " + fields_.functionText});
    if (const Program* derivative = function_.DerivativeProgram())
        plot.curves.push_back({derivative, kHandoutBlue, "f'(x)"});
    SavePlotHandout(this, plot);
}
