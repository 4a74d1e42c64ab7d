#pragma once
// "Guardar gráfica..." and "Copiar gráfica": the plot of a tool window as it stands, saved for
// print as SVG or PNG, or put on the clipboard as the PNG's picture.

#include "print/HandoutPlot.h"
#include "tool/PlotView.h"

#include <QSize>

class QWidget;

// The picture's size: the plot area's shape, large enough to print.
inline constexpr QSize kHandoutSize(800, 480);

// A handout showing what the view shows: its two ranges, nothing drawn yet.
HandoutPlot HandoutOfView(const PlotView& view);

// Asks for the file in a file box (its type, SVG or PNG, chosen there or by the name's
// extension) and saves the plot; a failure is said in a message box.
void SavePlotHandout(QWidget* parent, const HandoutPlot& plot);

// Puts the plot on the clipboard as a picture, as the PNG file would show it; a failure is said
// in a message box.
void CopyPlotHandout(QWidget* parent, const HandoutPlot& plot);
