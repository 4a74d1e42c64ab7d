#pragma once
// A worksheet as a student hands it in, written as PDF with Qt's own writer: on A4, the title,
// the formulas, the run's settings, the plot, then the table, continued on the next pages with
// its header repeated when it is long, and the verdict under its last row. Every text is real
// text in the file, so a PDF reader finds and copies it.

#include "print/HandoutPlot.h"
#include "print/HandoutSheet.h"

#include <QByteArray>

#include <string>

// The file's bytes; empty when there is no memory to draw them.
QByteArray WorksheetPdfBytes(const HandoutSheet& sheet, const HandoutPlot& plot);

// Draws the worksheet and writes it whole (print/WholeFile.h): a failure leaves no partial file
// and whatever was there before stays; a place that may not be written is refused before
// drawing.
SaveOutcome SaveWorksheetPdf(const std::string& path, const HandoutSheet& sheet,
                             const HandoutPlot& plot);
