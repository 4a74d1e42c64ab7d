#include "cli/TableInput.h"

#include "cli/CommandLine.h"

#include <istream>
#include <sstream>
#include <string>
#include <vector>

void ReadTable(std::istream& in, int exactCells, DataMatrix& table) {
    table.Clear();
    std::string line;
    int lineNumber = 0;
    int row = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = "línea " + std::to_string(lineNumber);
        std::istringstream words(line);
        std::vector<std::string> cells;
        for (std::string word; words >> word;)
            cells.push_back(word);
        if (cells.empty())
            continue;
        if (exactCells > 0 && static_cast<int>(cells.size()) != exactCells)
            throw UsageError(where + ": se esperaban " + std::to_string(exactCells) + " números");
        if (static_cast<int>(cells.size()) > kGridDataCells)
            throw UsageError(where + ": más de " + std::to_string(kGridDataCells) + " celdas");
        if (row >= kGridDataCells)
            throw UsageError(where + ": más de " + std::to_string(kGridDataCells) + " filas");
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            table.Set(c, row, ParseNumber(cells[c], where + ", celda " + std::to_string(c + 1)));
        ++row;
    }
}
