/*
 * Searches for the largest text size at which a note fits its box, wrapping the whole note anew at
 * each size, and shortens it when even the smallest is too large. Rows are filled word by word,
 * and a word too wide for a row is split by measuring ever longer starts of it.
 */
#include "tool/NoteLayout.h"

#include <algorithm>

namespace {

constexpr std::string_view kEllipsis = "…";

// Bytes of the form 10xxxxxx continue a UTF-8 character: "é" is C3 A9, where only A9 matches.
bool IsFollowByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the longest start of `text` no wider than `width`, ending between characters;
// at least one character, so every row takes something.
std::size_t FittingStart(std::string_view text, int width, int size, const NoteMeasure& measure) {
    std::size_t end = 1;
    while (end < text.size() && IsFollowByte(text[end]))
        ++end;
    std::size_t fits = end;
    while (end < text.size()) {
        ++end;
        while (end < text.size() && IsFollowByte(text[end]))
            ++end;
        if (measure.width(text.substr(0, end), size) > width)
            break;
        fits = end;
    }
    return fits;
}

std::vector<std::string> Wrap(std::string_view note, int width, int size,
                              const NoteMeasure& measure) {
    std::vector<std::string> rows;
    std::string row;
    std::size_t pos = 0;
    while (pos < note.size()) {
        // Without a further blank, find gives npos and the minimum turns it into the end. For "ab
        // cd" the words end at 2 and 5, and pos goes 0, 3, 6.
        const std::size_t blank = std::min(note.find(' ', pos), note.size());
        std::string_view word = note.substr(pos, blank - pos);
        pos = blank + 1;
        // Blanks in a row give empty words; skipping them leaves one blank between words.
        if (word.empty())
            continue;
        const std::string longer = row.empty() ? std::string(word) : row + " " + std::string(word);
        if (measure.width(longer, size) <= width) {
            row = longer;
            continue;
        }
        if (!row.empty())
            rows.push_back(std::move(row));
        row.clear();
        while (measure.width(word, size) > width) {
            const std::size_t take = FittingStart(word, width, size, measure);
            rows.emplace_back(word.substr(0, take));
            word.remove_prefix(take);
        }
        // What remains of a split word opens the next row, so following words can still join it.
        row = std::string(word);
    }
    if (!row.empty())
        rows.push_back(std::move(row));
    return rows;
}

} // namespace

NoteLayout LayOutNote(std::string_view note, int width, int height, int largest, int smallest,
                      const NoteMeasure& measure) {
    NoteLayout layout;
    // At least one size must be tried, or rowHeight stays 0 and the division below fails.
    for (int size = largest; size >= smallest; --size) {
        layout.pixelSize = size;
        layout.rowHeight = measure.rowHeight(size);
        layout.rows = Wrap(note, width, size, measure);
        if (static_cast<int>(layout.rows.size()) * layout.rowHeight <= height)
            return layout;
    }
    // A height of 30 with rows of 12 keeps two rows; a box lower than one row still keeps one.
    const std::size_t fit = static_cast<std::size_t>(std::max(1, height / layout.rowHeight));
    layout.rows.resize(std::min(fit, layout.rows.size()));
    layout.cut = true;
    std::string& last = layout.rows.back();
    while (!last.empty() && measure.width(std::string(last).append(kEllipsis), smallest) > width) {
        do
            last.pop_back();
        while (!last.empty() && IsFollowByte(last.back()));
    }
    // No blank left hanging before the mark.
    while (!last.empty() && last.back() == ' ')
        last.pop_back();
    last += kEllipsis;
    return layout;
}
