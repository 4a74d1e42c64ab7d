/*
 * Turns a block of cells into text and spreads a text over the cells from the current one on.
 * PasteText cuts the text into lines, ForEachField cuts a line into fields, and CellTextOf cleans
 * each field before it goes to both the table and the grid. The grid counts data cells from 1 and
 * the table from 0, hence the - 1 on the way to the table. The current cell itself does not move.
 */
#include "fit/GridClipboard.h"

#include "fit/GridEditing.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
    return c == ' ';
}

// The field as a cell keeps it: no control characters, no surrounding blanks, and not longer
// than kMaxPastedCellText bytes, cut at a character boundary.
std::string CellTextOf(std::string_view field) {
    std::string text;
    text.reserve(std::min(field.size(), kMaxPastedCellText));
    for (char c : field) {
        // Unsigned, so that the bytes of UTF-8 characters beyond ASCII do not compare as negative
        // and get dropped as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            continue;
        text.push_back(c);
        if (text.size() >= kMaxPastedCellText + 4)
            break;
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.size() > kMaxPastedCellText) {
        std::size_t cut = kMaxPastedCellText;
        // Bytes of the form 10xxxxxx continue a character. If a two-byte character fills bytes 254
        // and 255, the cut steps back from 255 to 254 and the whole character goes.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    return text;
}

// Calls put(index, field) for each field of one line.
template <typename Put> void ForEachField(std::string_view line, Put put) {
    int index = 0;
    if (line.find('\t') != std::string_view::npos) {
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            if (!put(index++,
                     line.substr(start, tab == std::string_view::npos ? tab : tab - start)))
                return;
            if (tab == std::string_view::npos)
                return;
            start = tab + 1;
        }
    }
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size())
            return;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (!put(index++, line.substr(start, i - start)))
            return;
    }
}

bool HasContent(std::string_view field) {
    return std::any_of(field.begin(), field.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 0x20; });
}

} // namespace

std::string BlockText(const GridModel& grid, const GridBlock& block) {
    std::string text;
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int col = block.left; col <= block.right; ++col) {
            if (col > block.left)
                text.push_back('\t');
            text += grid.Text(row, col);
        }
        text.push_back('\n');
    }
    return text;
}

PasteResult PasteText(GridModel& grid, DataMatrix& data, std::string_view text) {
    PasteResult result;
    // Starts as an empty block, one short of the current cell at the bottom and right; each cell
    // written stretches it.
    result.block = {grid.Row(), grid.Col(), grid.Row() - 1, grid.Col() - 1};
    int row = grid.Row();
    std::size_t start = 0;
    while (start < text.size()) {
        // A "\r\n" pair is stepped over as one line end; taken as two it would add an empty row
        // between lines.
        std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos)
            end = text.size();
        else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            end += 2;
        else
            end += 1;
        start = end;

        // Blank lines past the last row are skipped, and the first one with content settles the
        // overflow.
        if (row > GridModel::kLastRow) {
            // Rows past the grid: only whether something is lost matters.
            if (HasContent(line)) {
                result.overflow = true;
                break;
            }
            continue;
        }
        // Pasting "1<tab>2" and then "3" at (98, 99) writes 1 to (98, 99), reports the 2 as
        // overflow and still writes 3 to (99, 99).
        ForEachField(line, [&](int index, std::string_view field) {
            const int col = grid.Col() + index;
            if (col > GridModel::kLastCol) {
                if (HasContent(field))
                    result.overflow = true;
                return !result.overflow;
            }
            std::string cell = CellTextOf(field);
            // The table reads the text before the next line moves it into the grid.
            SetCellFromText(data, col - 1, row - 1, cell);
            grid.SetText(row, col, std::move(cell));
            result.block.bottom = std::max(result.block.bottom, row);
            result.block.right = std::max(result.block.right, col);
            return true;
        });
        // A blank line also uses up a row, whose cells stay as they were.
        ++row;
    }
    return result;
}
