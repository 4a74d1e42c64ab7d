// The solver's handouts: the report's menu copies the report, saves it as CSV or text, and copies
// or saves the plot of f and f' for print, with the run's picture as the plot shows it; it also
// frames the plot on the run's picture again and switches the angle unit.

#include "platform/ReportList.h"
#include "print/TableText.h"
#include "solver/SolverDlg.h"
#include "tool/PlotHandout.h"
#include "tool/SaveFileBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>

namespace {

enum ReportCommand {
    kCopyReport = 1,
    kSaveReport,
    kCopyPlot,
    kSavePlot,
    kFrameRun,
    kSaveSheet,
    kRadians
};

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
    add("Co&piar gráfica", kCopyPlot, true);
    add("Guardar &gráfica...", kSavePlot, true);
    add("Guardar &hoja PDF...", kSaveSheet, CanSaveWorksheet());
    menu.addSeparator();
    add("&Encuadrar la construcción\tF6", kFrameRun, !overlay_.Empty() && function_.Valid());
    // Checked in radians; the panel beside the formulas says the unit either way.
    QAction* radians = menu.addAction(QString::fromUtf8("Ángulos en &radianes\tF7"));
    radians->setData(kRadians);
    radians->setCheckable(true);
    radians->setChecked(fields_.angleUnit == AngleUnit::Radians);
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
    case kCopyPlot:
        CopyPlot();
        break;
    case kSavePlot:
        SavePlot();
        break;
    case kFrameRun:
        FrameRun();
        break;
    case kSaveSheet:
        SaveWorksheet();
        break;
    case kRadians:
        SwitchAngleUnit();
        break;
    default:
        break;
    }
}

void CSolverDlg::CopyReport() {
    QApplication::clipboard()->setText(report_->PlainText());
}

void CSolverDlg::SaveReport() {
    const QString text = QStringLiteral("Texto (*.txt)");
    QString chosenType = CsvSaveType(LocaleCsvConvention());
    const QString path = AskSaveFileName(
        this, QStringLiteral("Guardar informe"), QStringLiteral("informe.csv"),
        CsvSaveTypes() << text,
        [&text](const QString& given, const QString& type) {
            if (!QFileInfo(given).suffix().isEmpty())
                return given;
            return given + (type == text ? QStringLiteral(".txt") : QStringLiteral(".csv"));
        },
        &chosenType);
    if (path.isEmpty())
        return;
    // CSV: the run, the iteration table with every digit for a spreadsheet, in the convention
    // chosen, and the verdict; any other name: the run, then the report as the list shows it.
    const bool asCsv = QFileInfo(path).suffix().toLower() == QStringLiteral("csv");
    const std::vector<std::string> context = RunContextLines(reportRun_);
    std::string contents;
    if (asCsv) {
        const CsvConvention convention = ConventionOfSaveType(chosenType);
        contents = CsvComments(context, convention);
        if (!reportTable_.columns.empty())
            contents += TableCsv(IterationTable(reportTable_, ReportNumbers::Full), convention);
        contents += CsvComments(reportTable_.closingLines, convention);
    } else {
        contents = PrefixedLines(context, "") + "\n" + report_->PlainText().toStdString();
    }
    SaveWholeFile(this, path, contents);
}

HandoutPlot CSolverDlg::PlotForHandout() const {
    HandoutPlot plot = HandoutOfView(view_);
    const Program* f = function_.FProgram();
    // The unit matters to the reader only where f has angles.
    if (f) {
        const std::string unit = UsesAngles(*f->Tree())
                                     ? "  Ángulos en " + std::string(AngleUnitName(f->Unit())) + "."
                                     : std::string();
        plot.curves.push_back({f, kHandoutRed, "f(x) = " + fields_.functionText + unit});
    }
    if (const Program* derivative = function_.DerivativeProgram())
        plot.curves.push_back({derivative, kHandoutBlue, "f'(x)"});
    // The window draws the picture only over a valid function; the handout follows it.
    if (overlay_.Empty() || !function_.Valid())
        return plot;
    HandoutIterations& iterations = plot.iterations;
    iterations.overlay = overlay_;
    iterations.chosenRow = overlayRow_;
    iterations.f = FunctionOf(f);
    iterations.label = reportTable_.title;
    if (overlayRow_ + 1 < overlay_.rowCount &&
        overlayRow_ < static_cast<int>(reportTable_.rows.size()))
        iterations.label +=
            ", hasta la iteración " + std::to_string(reportTable_.rows[overlayRow_].iteration);
    return plot;
}

void CSolverDlg::SavePlot() {
    SavePlotHandout(this, PlotForHandout());
}

void CSolverDlg::CopyPlot() {
    CopyPlotHandout(this, PlotForHandout());
}
