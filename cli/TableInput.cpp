#include "cli/TableInput.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"

#include <istream>
#include <string>
#include <vector>

namespace {

constexpr const char* kBlanks = " \t\r\v\f";

// The blank-separated words of a line, at most `most` of them; false when the line holds more.
bool SplitWords(const std::string& line, std::size_t most, std::vector<std::string>& words) {
    words.clear();
    std::size_t start = line.find_first_not_of(kBlanks);
    while (start != std::string::npos) {
        if (words.size() == most)
            return false;
        const std::size_t end = line.find_first_of(kBlanks, start);
        words.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return true;
}

} // namespace

void ReadTable(std::istream& in, int exactCells, DataMatrix& table) {
    table.Clear();
    std::string line;
    std::vector<std::string> cells;
    int lineNumber = 0;
    int row = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const auto where = [lineNumber] { return "línea " + std::to_string(lineNumber); };
        const auto wrongCount = [&] {
            return UsageError(where() + ": se esperaban " + std::to_string(exactCells) +
                              " números");
        };
        // Words are taken only up to the most a line may hold, however long the line.
        const std::size_t most = exactCells > 0 ? exactCells : kGridDataCells;
        if (!SplitWords(line, most, cells)) {
            if (exactCells > 0)
                throw wrongCount();
            throw TooLarge(where() + ": la fila tiene más de " + std::to_string(kGridDataCells) +
                           " celdas");
        }
        if (cells.empty())
            continue;
        if (exactCells > 0 && static_cast<int>(cells.size()) != exactCells)
            throw wrongCount();
        if (row >= kGridDataCells)
            throw TooLarge(where() + ": la tabla tiene más de " + std::to_string(kGridDataCells) +
                           " filas");
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            table.Set(c, row, ParseNumber(cells[c], where() + ", celda " + std::to_string(c + 1)));
        ++row;
    }
}
