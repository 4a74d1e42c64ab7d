/*
 * Finds the text size at which the panel's lines fit their box. LayOutPanel tries sizes from the
 * largest down; for each, Place wraps the lines with WrapLine and stacks the rows, then Bottom and
 * Fits check height and width. Widths come from the caller's measure, so the result holds only for
 * the font it measures with.
 */
#include "fit/PanelLayout.h"

namespace {

// Rows are a third taller than the text; lines are set apart by half a row more.
int RowHeightFor(int pixelSize) {
    // The third is rounded up: 16 pixels give a row of 16 + 6 = 22 and a gap of 11, 10 pixels a
    // row of 14 and a gap of 7.
    return pixelSize + (pixelSize + 2) / 3;
}
int LineGapFor(int pixelSize) {
    return RowHeightFor(pixelSize) / 2;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // With no blank left, find returns npos and min turns it into the line's end. Repeated
        // blanks give end == pos and add no word.
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        if (end > pos)
            words.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
    // A sign belongs to the term after it.
    std::vector<std::string> glued;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // A sign at the line's end has nothing to join and stays a word of its own. The joined
        // word is skipped, so "+ - 3" gives "+ -" and "3".
        if ((w == "+" || w == "-" || w == "=") && i + 1 < words.size()) {
            glued.push_back(w + " " + words[i + 1]);
            ++i;
        } else {
            glued.push_back(w);
        }
    }
    return glued;
}

// The rows of every line at one size, with their tops.
PanelLayout Place(const std::vector<PanelLine>& lines, int width, int pixelSize,
                  const TextWidth& measure) {
    PanelLayout layout;
    layout.pixelSize = pixelSize;
    layout.rowHeight = RowHeightFor(pixelSize);
    int top = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            top += LineGapFor(pixelSize);
        for (std::string& row : WrapLine(lines[i].text, width, pixelSize, measure)) {
            layout.rows.push_back({std::move(row), lines[i].tone, top});
            top += layout.rowHeight;
        }
    }
    return layout;
}

int Bottom(const PanelLayout& layout) {
    return layout.rows.empty() ? 0 : layout.rows.back().top + layout.rowHeight;
}

// WrapLine does not split words, so one word wider than the box makes a row that is too wide; this
// check then sends LayOutPanel on to a smaller size.
bool Fits(const PanelLayout& layout, int width, const TextWidth& measure) {
    for (const PanelRow& row : layout.rows)
        if (measure(row.text, layout.pixelSize) > width)
            return false;
    return true;
}

} // namespace

std::vector<std::string> WrapLine(const std::string& line, int width, int pixelSize,
                                  const TextWidth& measure) {
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& word : Words(line)) {
        const std::string longer = row.empty() ? word : row + " " + word;
        // An empty row takes its word whatever the width, so no blank row is put before a long
        // word.
        if (!row.empty() && measure(longer, pixelSize) > width) {
            rows.push_back(row);
            row = word;
        } else {
            row = longer;
        }
    }
    // An empty line still yields one empty row and so keeps its place in the panel.
    if (!row.empty() || rows.empty())
        rows.push_back(row);
    return rows;
}

PanelLayout LayOutPanel(const std::vector<PanelLine>& lines, int width, int height, int largest,
                        int smallest, const TextWidth& measure) {
    // Stops before `smallest`, whose layout is judged below by its height alone.
    for (int size = largest; size > smallest; --size) {
        PanelLayout layout = Place(lines, width, size, measure);
        if (Bottom(layout) <= height && Fits(layout, width, measure))
            return layout;
    }
    PanelLayout layout = Place(lines, width, smallest, measure);
    if (Bottom(layout) <= height)
        return layout;
    // Rows are dropped from the end, so the first lines survive longest. A box lower than one row
    // is left with none.
    while (!layout.rows.empty() && Bottom(layout) > height)
        layout.rows.pop_back();
    layout.cut = true;
    if (!layout.rows.empty()) {
        std::string& last = layout.rows.back().text;
        while (!last.empty() && measure(last + "…", smallest) > width) {
            // Drop a whole UTF-8 character.
            do
                last.pop_back();
            while (!last.empty() && (static_cast<unsigned char>(last.back()) & 0xC0) == 0x80);
        }
        last += "…";
    }
    return layout;
}
