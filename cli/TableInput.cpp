#include "cli/TableInput.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "print/FileErrorText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <istream>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kBlanks = " \t\r\v\f";

// The blank-separated words of a line, at most `most` of them; false when the line holds more.
bool SplitWords(std::string_view line, std::size_t most, std::vector<std::string>& words) {
    words.clear();
    std::size_t start = line.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        if (words.size() == most)
            return false;
        const std::size_t end = line.find_first_of(kBlanks, start);
        words.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return true;
}

std::string Megabytes(std::size_t bytes) {
    return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MB"
                                      : std::to_string(bytes) + " bytes";
}

} // namespace

std::string ReadBoundedInput(std::istream& in, std::size_t most) {
    std::string bytes;
    std::array<char, 64 * 1024> chunk{};
    // One byte beyond the limit tells a full input from a larger one.
    while (bytes.size() <= most) {
        const std::size_t wanted = std::min(chunk.size(), most + 1 - bytes.size());
        errno = 0;
        in.read(chunk.data(), static_cast<std::streamsize>(wanted));
        const int error = errno;
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            throw InputError(
                "no se pudo leer la entrada: " +
                (error != 0 ? FileErrorReason(error) : std::string("error de lectura")));
        // The end, or a stream that was already unreadable before it was handed over.
        if (in.eof() || in.fail())
            return bytes;
    }
    throw TooLarge("la entrada tiene más de " + Megabytes(most) +
                   ", lo más que se lee de una tabla");
}

void ReadTable(std::istream& in, int exactCells, DataMatrix& table) {
    table.Clear();
    const std::string input = ReadBoundedInput(in, kMaxInputBytes);
    std::string_view rest = input;
    std::vector<std::string> cells;
    int lineNumber = 0;
    int row = 0;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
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
