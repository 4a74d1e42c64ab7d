#pragma once
// The table's data points as the plot and the saved plot show them. No Qt.

#include "methods/DataMatrix.h"
#include "tool/PlotView.h"

#include <vector>

// A point for each row whose x and y cells (the first two columns) both hold data, a typed 0
// included; a row with either cell empty is no point.
std::vector<PlotPoint> TablePoints(const DataMatrix& data);
