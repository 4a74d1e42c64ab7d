/*
 * Turns the table's first two columns into plot points, in row order, skipping incomplete rows.
 */
#include "fit/TablePoints.h"

std::vector<PlotPoint> TablePoints(const DataMatrix& data) {
    std::vector<PlotPoint> points;
    for (int row = 0; row < data.rows; ++row)
        if (data.IsFilled(0, row) && data.IsFilled(1, row))
            points.push_back({data.Get(0, row), data.Get(1, row)});
    return points;
}
