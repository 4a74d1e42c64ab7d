/*
 * Turns the bytes of a data file into rows of cell texts, and a table back into CSV text.
 * ReadDataFile checks size and encoding, cuts the bytes into numbered lines and notes which
 * separators occur. ReadWith then reads all the lines with one separator at a time, through
 * SplitLine and the number checks, until a reading has no error. The lines are views into the
 * caller's bytes, while the cells returned are copies. Writing takes the digits from RoundTripText
 * and the marks from the convention.
 */
#include "methods/DataFile.h"

#include "methods/LeadingNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

enum class Separator { Tab, Semicolon, Comma, Blanks };

struct Line {
    int number = 0; // counted from 1, as editors show them
    // A view into the bytes given to ReadDataFile, without the line ending; it is good only while
    // those bytes live.
    std::string_view text;
};

std::string LinePrefix(int number) {
    return "Línea " + std::to_string(number) + ": ";
}

// A field as quoted in a message: short, and cut at a character boundary.
std::string Quoted(std::string_view field) {
    constexpr std::size_t kShown = 20;
    std::string shown(field.substr(0, kShown));
    if (field.size() > kShown) {
        // A cut after 20 bytes can split a character, so trailing continuation bytes go first and
        // then their lead byte. A whole character that ends right at the cut goes too: 18 letters
        // and a two-byte "é" leave the 18 letters.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0)
            shown.pop_back();
        shown += "...";
    }
    return "«" + shown + "»";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the whole text is one decimal number: a sign, digits with one decimal point or
// comma, an exponent. Thousands separators and words are not numbers.
bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Digits on both sides of the mark count together, so "5." and ".5" pass and "." alone does
    // not.
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponent;
        // "1e" and "1e+" are refused.
        if (exponent == 0)
            return false;
    }
    // Anything left over refuses the text: "1.234,5" stops at its comma.
    return i == text.size();
}

// Whether the text is numbers separated by blanks ("1  2"): a line read with the wrong
// separator, never a column name.
bool IsNumbersText(std::string_view text) {
    // Stays false for a text of blanks, which holds no number.
    bool any = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto start = text.find_first_not_of(" \t", i);
        if (start == std::string_view::npos)
            break;
        // npos is the largest size_t, so min turns "no blank found" into the end of the text.
        const auto end = std::min(text.find_first_of(" \t", start), text.size());
        if (!IsNumberText(text.substr(start, end - start)))
            return false;
        any = true;
        i = end;
    }
    return any;
}

// The result views the same characters. Once a first non-blank is found there is also a last one,
// so the length needs no second check.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether every byte sequence is a well-formed UTF-8 character (ASCII among them).
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // How many continuation bytes the lead byte calls for. Bytes 0x80 to 0xC1 cannot start a
        // character and are refused at once; the 9 marks 0xF5 to 0xFF, which the next test
        // refuses.
        std::size_t follow = 0;
        if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3;
        else if (lead >= 0xE0)
            follow = lead <= 0xEF ? 2 : 9;
        else if (lead >= 0xC2)
            follow = 1;
        else if (lead >= 0x80)
            return false;
        // The last continuation byte must lie inside the text, or the loop below would read past
        // its end: 0xC3 as the last of 5 bytes gives 4 + 1 >= 5 and is refused.
        if (follow > 3 || i + follow >= text.size() + (follow == 0 ? 1 : 0))
            return false;
        for (std::size_t k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

// The fields of one line, or an error for a quote left open. Quotes (as spreadsheets write
// them, doubled inside) are read where a separator character can stand inside a field.
std::optional<std::vector<std::string>> SplitLine(std::string_view line, Separator separator) {
    std::vector<std::string> fields;
    if (separator == Separator::Blanks) {
        // A run of blanks is one separator and blanks at the ends make no field, so an empty line
        // gives no fields here but one empty field with the other separators. Quotes are plain
        // characters in this branch.
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            if (i == line.size())
                return fields;
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            fields.emplace_back(line.substr(start, i - start));
        }
    }
    const char sep = separator == Separator::Tab         ? '\t'
                     : separator == Separator::Semicolon ? ';'
                                                         : ',';
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one and its twin is skipped; a single one
            // closes the quoted part.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                field.push_back('"'), ++i;
            else if (c == '"')
                quoted = false;
            else
                field.push_back(c);
        } else if (c == '"' && Trimmed(field).empty()) {
            // Blanks before the opening quote are dropped. A quote after other text, as in 5"2,
            // does not get here and stays a plain character.
            field.clear();
            quoted = true;
        } else if (c == sep) {
            fields.push_back(std::move(field));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // field.
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field has no separator after it: "1," gives "1" and an empty field.
    fields.push_back(std::move(field));
    return fields;
}

// Reads the lines with one separator; the first error found, naming its line, otherwise.
DataFileContents ReadWith(const std::vector<Line>& lines, Separator separator) {
    DataFileContents contents;
    const auto fail = [&contents](int number, const std::string& why, bool tooLarge = false) {
        // Drops the rows read so far, so an error does not come with half a table.
        contents.rows.clear();
        contents.tooLarge = tooLarge;
        contents.error = LinePrefix(number) + why;
        return contents;
    };
    bool firstContent = true;
    for (const Line& line : lines) {
        const auto fields = SplitLine(line.text, separator);
        if (!fields)
            return fail(line.number, "faltan unas comillas de cierre.");
        std::vector<std::string> cells;
        // What the filled fields of the line hold. A field such as "1 2" sets both anyText and
        // anyNumbers.
        bool anyText = false;
        bool anyNumber = false;
        bool anyNumbers = false;
        for (const std::string& raw : *fields) {
            const std::string_view field = Trimmed(raw);
            if (field.size() > kMaxDataCellText)
                return fail(line.number, "un campo tiene más de 255 caracteres.");
            if (!field.empty()) {
                const bool number = IsNumberText(field);
                anyText = anyText || !number;
                anyNumber = anyNumber || number;
                anyNumbers = anyNumbers || (!number && IsNumbersText(field));
            }
            cells.emplace_back(field);
        }
        const bool blank =
            std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
        if (firstContent && blank)
            continue; // blank lines before the first row
        // Only the first line with content can be a header, and only without numbers: "x;y" is
        // skipped, while "x;1" goes on and is refused below. "1 2" under the wrong separator goes
        // on too, so this reading fails and another separator gets its turn, instead of a data row
        // being lost as a header.
        if (firstContent && anyText && !anyNumber && !anyNumbers) {
            firstContent = false; // a header row of column names
            continue;
        }
        firstContent = false;
        for (const std::string& cell : cells) {
            if (!cell.empty() && !IsNumberText(cell))
                return fail(line.number, Quoted(cell) + " no es un número.");
            if (!cell.empty()) {
                std::string storage;
                const std::string_view point = WithDecimalPoint(cell, storage);
                double value = 0;
                // from_chars takes no plus sign, which IsNumberText lets through, so it is stepped
                // over.
                const char* first = point.data() + (point[0] == '+' ? 1 : 0);
                const auto read = std::from_chars(first, point.data() + point.size(), value);
                // The form is right by now but the value may not fit a double, as with 1e999.
                if (read.ec != std::errc() || !std::isfinite(value))
                    return fail(line.number,
                                Quoted(cell) + " no es un número que la tabla pueda guardar.");
            }
        }
        // Empty cells count, so trailing separators widen a row.
        if (static_cast<int>(cells.size()) > kDataTableCells)
            return fail(line.number, "la fila tiene más de 99 columnas.", true);
        // Blank lines past the limit pass because they may belong to the tail dropped below. They
        // still add rows, so a filled line after them meets this test and is refused.
        if (static_cast<int>(contents.rows.size()) >= kDataTableCells && !blank)
            return fail(line.number, "la tabla tiene más de 99 filas.", true);
        // A blank line between data rows is kept as a row, so the rows after it hold their places.
        contents.rows.push_back(std::move(cells));
    }
    // Blank lines at the end add no rows.
    while (!contents.rows.empty() &&
           std::all_of(contents.rows.back().begin(), contents.rows.back().end(),
                       [](const std::string& c) { return c.empty(); }))
        contents.rows.pop_back();
    if (contents.rows.empty()) {
        contents.error = "El archivo no tiene ningún número.";
        contents.empty = true;
    }
    return contents;
}

} // namespace

DataFileContents ReadDataFile(std::string_view bytes) {
    DataFileContents refused;
    if (bytes.size() > kMaxDataFileBytes) {
        refused.error = kDataFileTooLarge;
        refused.tooLarge = true;
        return refused;
    }
    // Left in place, the mark would join the first cell, which would then not pass as a number.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3); // the mark some spreadsheets put before UTF-8 text
    // Catches line endings alone, with blanks at the two ends at most. Blanks between line endings
    // go on to ReadWith, which finds no number and sets empty as well.
    if (Trimmed(bytes).find_first_not_of("\r\n") == std::string_view::npos) {
        refused.error = "El archivo está vacío.";
        refused.empty = true;
        return refused;
    }

    std::vector<Line> lines;
    // Found anywhere in the text, quoted fields included; they only decide which readings are
    // tried.
    bool tabs = false, semicolons = false, commas = false;
    std::size_t start = 0;
    int number = 1;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        const std::string_view text = bytes.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A NUL is valid UTF-8, so it needs its own test. Checking line by line is enough, since
        // CR and LF bytes are never part of a longer character.
        if (text.find('\0') != std::string_view::npos || !IsValidUtf8(text)) {
            refused.error = LinePrefix(number) + "el archivo no es un texto.";
            return refused;
        }
        tabs = tabs || text.find('\t') != std::string_view::npos;
        semicolons = semicolons || text.find(';') != std::string_view::npos;
        commas = commas || text.find(',') != std::string_view::npos;
        lines.push_back({number++, text});
        if (end == std::string_view::npos)
            break;
        // CR LF is one line ending, so it must be stepped over whole or the line numbers in the
        // messages would run ahead.
        start =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }

    // The separators the text may use, most telling first; the first reading that works
    // wins, else the first one's reason is given.
    std::vector<Separator> tries;
    if (tabs)
        tries.push_back(Separator::Tab);
    if (semicolons)
        tries.push_back(Separator::Semicolon);
    if (commas)
        tries.push_back(Separator::Comma);
    // Blanks come last: "1,5 2,5" fails with commas on the field "5 2" and then reads as 1,5 and
    // 2,5. Being added whatever the text holds, they also make sure the loop below runs and sets
    // first.
    tries.push_back(Separator::Blanks);
    std::optional<DataFileContents> first;
    for (Separator separator : tries) {
        DataFileContents contents = ReadWith(lines, separator);
        if (contents.error.empty())
            return contents;
        if (!first)
            first = std::move(contents);
    }
    return *first;
}

std::string RoundTripText(double value) {
    if (value == 0.0)
        return "0"; // also for -0: the table keeps no sign on an empty cell
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so to_chars has room and its error code is not needed.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string WriteDataFile(const DataMatrix& data, CsvConvention convention) {
    // The size comes from the filled cells, since Erase can leave the table's own extent larger. A
    // single filled cell at column 2, row 0 gives 1 row and 3 columns; with none filled the text
    // is empty.
    int rows = 0;
    int cols = 0;
    for (int row = 0; row < data.rows; ++row) {
        for (int col = 0; col < data.cols; ++col) {
            if (data.IsFilled(col, row)) {
                rows = std::max(rows, row + 1);
                cols = std::max(cols, col + 1);
            }
        }
    }
    std::string text;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Separators go between columns, so every row has the same number of fields, empty
            // ones included.
            if (col > 0)
                text.push_back(CsvSeparator(convention));
            // An empty cell stays an empty field, so the file reopens as it was typed.
            if (data.IsFilled(col, row))
                text += WithDecimalMark(RoundTripText(data.Get(col, row)), convention);
        }
        text += "\r\n";
    }
    return text;
}
