/*
 * Gathers the texts of the grid and turns the window's work into a text of keyed fields and back.
 * Each table row becomes one "fila" field with its cells parted by tabs. The writer first brings
 * every text within the limits the reader checks, and the reader refuses the whole text at the
 * first field that breaks a rule.
 */
#include "fit/FitWork.h"

#include "fit/GridClipboard.h"
#include "tool/WorkText.h"

#include <algorithm>

namespace {

constexpr const char* kKind = "ajuste";

bool IsControl(char c) {
    // Without the cast, bytes from 0x80 up, as in accented UTF-8 letters, would be negative where
    // char is signed and count as control characters.
    return static_cast<unsigned char>(c) < 0x20;
}

bool IsCellText(std::string_view text) {
    return text.size() <= kMaxPastedCellText && std::none_of(text.begin(), text.end(), IsControl);
}

// A text as the file keeps it, so the file always reads back: control characters as blanks, and
// no longer than a cell takes from a paste, cut between characters. Typed numbers are far
// shorter; only a text that is no number can lose its end.
std::string KeptText(std::string_view text) {
    std::string kept = CutBetweenCharacters(text, kMaxPastedCellText);
    // This covers tabs too: one left inside a cell would be read back as the border between two
    // cells.
    std::replace_if(kept.begin(), kept.end(), IsControl, ' ');
    return kept;
}

// The texts within the data cells that hold any, each cell's text as `text` gives it.
template <typename CellText>
std::vector<std::vector<std::string>> TextsOfCells(const CellText& text) {
    std::vector<std::vector<std::string>> rows;
    // Goes from the bottom up, so blank rows are dropped only until the first row with a text;
    // blank rows above it stay as empty rows and keep the others in place. Texts in (1, 1) and (3,
    // 2) alone give rows of 1, 0 and 2 texts.
    for (int row = GridModel::kLastRow; row >= 1; --row) {
        int last = GridModel::kLastCol;
        while (last >= 1 && text(row, last).empty())
            --last;
        if (last == 0 && rows.empty())
            continue; // blank rows below the last text
        std::vector<std::string> texts;
        for (int col = 1; col <= last; ++col)
            texts.push_back(text(row, col));
        rows.push_back(std::move(texts));
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

} // namespace

std::vector<std::vector<std::string>> GridTexts(const GridModel& grid) {
    return TextsOfCells(
        [&grid](int row, int col) -> const std::string& { return grid.Text(row, col); });
}

std::vector<std::vector<std::string>> GridTextsWhileTyping(const GridModel& grid,
                                                           const std::string& typed) {
    return TextsOfCells([&grid, &typed](int row, int col) -> const std::string& {
        return row == grid.Row() && col == grid.Col() ? typed : grid.Text(row, col);
    });
}

std::string WriteFitWork(const FitWork& work) {
    WorkText text;
    text.kind = kKind;
    text.Add("grado", KeptText(work.degreeText));
    text.Add("metodo", std::to_string(static_cast<int>(work.method)));
    for (const std::vector<std::string>& row : work.rows) {
        std::string line;
        for (std::size_t col = 0; col < row.size(); ++col) {
            if (col > 0)
                line.push_back('\t');
            line += KeptText(row[col]);
        }
        text.Add("fila", std::move(line));
    }
    return WriteWorkText(text);
}

std::optional<FitWork> ReadFitWork(std::string_view text) {
    const std::optional<WorkText> read = ReadWorkText(text);
    if (!read || read->kind != kKind)
        return std::nullopt;
    FitWork work;
    bool haveDegree = false;
    bool haveMethod = false;
    for (const auto& [key, value] : read->fields) {
        // A second "grado" or "metodo" fails these tests and ends in the refusal at the bottom.
        if (key == "grado" && !haveDegree) {
            if (!IsCellText(value))
                return std::nullopt;
            work.degreeText = value;
            haveDegree = true;
        } else if (key == "metodo" && !haveMethod) {
            // One digit from 1 to 7, checked before the cast: "07" and "8" are both refused.
            if (value.size() != 1 || value[0] < '1' || value[0] > '7')
                return std::nullopt;
            work.method = static_cast<TableMethod>(value[0] - '0');
            haveMethod = true;
        } else if (key == "fila") {
            if (static_cast<int>(work.rows.size()) == GridModel::kLastRow)
                return std::nullopt;
            std::vector<std::string> row;
            std::size_t start = 0;
            while (true) {
                const std::size_t tab = value.find('\t', start);
                // The last piece has no tab after it and runs to the end. Two tabs in a row give
                // an empty cell between them.
                row.push_back(value.substr(start, tab == std::string::npos ? tab : tab - start));
                if (!IsCellText(row.back()) || static_cast<int>(row.size()) > GridModel::kLastCol)
                    return std::nullopt;
                if (tab == std::string::npos)
                    break;
                start = tab + 1;
            }
            // A blank row is written as an empty value, which splits into one empty text; clearing
            // it gives back the row TextsOfCells made.
            if (row.size() == 1 && row[0].empty())
                row.clear();
            work.rows.push_back(std::move(row));
        } else {
            return std::nullopt;
        }
    }
    // Rows may be missing, as for an empty table; the degree and the method may not.
    if (!haveDegree || !haveMethod)
        return std::nullopt;
    return work;
}
