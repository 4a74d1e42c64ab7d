/*
 * Carries a view's visible ranges over to a handout, and puts a finished handout into a file or on
 * the clipboard. HandoutOfView fills in only the ranges, so curves or points have to be added
 * before the plot is passed on. Both outputs are made at the same size.
 */
#include "tool/PlotHandout.h"

#include "tool/SaveFileBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

HandoutPlot HandoutOfView(const PlotView& view) {
    const int lastColumn = PlotArea::kRight - PlotArea::kLeft;
    const int lastRow = PlotArea::kBottom - PlotArea::kTop;
    HandoutPlot plot;
    plot.x = {view.XOfColumn(view.FirstColumn()), view.XOfColumn(view.FirstColumn() + lastColumn)};
    // Values grow upwards while rows grow downwards, so the bottom row gives the minimum: with
    // originY 74 and lastRow 148 the range runs from -74 to 74 pixels.
    plot.y = PlotRange{view.YOfPixels(view.originY - lastRow), view.YOfPixels(view.originY)};
    return plot;
}

void SavePlotHandout(QWidget* parent, const HandoutPlot& plot) {
    const QString svg = QStringLiteral("SVG (*.svg)");
    const QString png = QStringLiteral("PNG (*.png)");
    const QString path = AskSaveFileName(
        parent, QString::fromUtf8("Guardar gráfica"), QString::fromUtf8("gráfica.svg"), {svg, png},
        [&png](const QString& given, const QString& chosenType) {
            // A recognised extension wins over the chosen type; otherwise "curva" becomes
            // "curva.png" or "curva.svg".
            if (PlotFileKindOf(LocalPath(given)) != PlotFileKind::Unknown)
                return given;
            return given + (chosenType == png ? QStringLiteral(".png") : QStringLiteral(".svg"));
        });
    if (path.isEmpty())
        return;
    const SaveOutcome outcome = SaveHandoutPlot(LocalPath(path), kHandoutSize, plot);
    if (!outcome.saved)
        ShowNotSaved(parent, path, outcome.reason);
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
