#include "tool/PlotHandout.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

HandoutPlot HandoutOfView(const PlotView& view) {
    const int lastColumn = PlotArea::kRight - PlotArea::kLeft;
    const int lastRow = PlotArea::kBottom - PlotArea::kTop;
    HandoutPlot plot;
    plot.x = {view.XOfColumn(view.FirstColumn()), view.XOfColumn(view.FirstColumn() + lastColumn)};
    plot.y = PlotRange{view.YOfPixels(view.originY - lastRow), view.YOfPixels(view.originY)};
    return plot;
}

void SavePlotHandout(QWidget* parent, const HandoutPlot& plot) {
    const QString svg = QStringLiteral("SVG (*.svg)");
    const QString png = QStringLiteral("PNG (*.png)");
    QString chosenType;
    QString path = QFileDialog::getSaveFileName(parent, QString::fromUtf8("Guardar gráfica"),
                                                QString::fromUtf8("gráfica.svg"), svg + ";;" + png,
                                                &chosenType);
    if (path.isEmpty())
        return;
    if (PlotFileKindOf(path.toStdString()) == PlotFileKind::Unknown)
        path += chosenType == png ? QStringLiteral(".png") : QStringLiteral(".svg");
    const SaveOutcome outcome = SaveHandoutPlot(path.toStdString(), kHandoutSize, plot);
    if (!outcome.saved)
        QMessageBox::warning(
            parent, QStringLiteral("Quentar"),
            QStringLiteral("No se pudo guardar %1: %2")
                .arg(QFileInfo(path).fileName(), QString::fromStdString(outcome.reason)));
}

void CopyPlotHandout(QWidget* parent, const HandoutPlot& plot) {
    const QImage image = HandoutPlotImage(kHandoutSize, plot);
    if (image.isNull()) {
        QMessageBox::warning(parent, QStringLiteral("Quentar"),
                             QString::fromUtf8("No se pudo copiar la gráfica: no hay memoria "
                                               "suficiente."));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}
