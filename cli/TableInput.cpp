#include "cli/TableInput.h"

#include "cli/Budget.h"
#include "cli/CommandLine.h"
#include "methods/CellNumber.h"
#include "print/FileErrorText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <istream>
#include <string_view>
#include <vector>

namespace {

// The reader's message as quentar-cli says its errors: from a lower-case letter, without the
// final period, "la entrada" for "el archivo", and control bytes shown as "?".
std::string InputMessage(std::string_view text) {
    std::string message;
    for (const char c : text)
        message.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    if (!message.empty() && message.back() == '.')
        message.pop_back();
    if (!message.empty() && message[0] >= 'A' && message[0] <= 'Z')
        message[0] = static_cast<char>(message[0] - 'A' + 'a');
    const std::string file = "el archivo";
    const auto at = message.find(file);
    if (at != std::string::npos)
        message.replace(at, file.size(), "la entrada");
    return message;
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

int ReadTable(std::istream& in, DataMatrix& table) {
    table.Clear();
    const std::string input = ReadBoundedInput(in, kMaxInputBytes);
    const DataFileContents contents = ReadDataFile(input);
    if (contents.empty)
        return 0; // each command says what an empty table means to it
    if (!contents.error.empty()) {
        if (contents.tooLarge)
            throw TooLarge(InputMessage(contents.error));
        throw UsageError(InputMessage(contents.error));
    }
    int widest = 0;
    for (int r = 0; r < static_cast<int>(contents.rows.size()); ++r) {
        const auto& cells = contents.rows[static_cast<std::size_t>(r)];
        widest = std::max(widest, static_cast<int>(cells.size()));
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            if (!cells[static_cast<std::size_t>(c)].empty())
                table.Set(c, r, ReadCellNumber(cells[static_cast<std::size_t>(c)]));
    }
    return widest;
}
