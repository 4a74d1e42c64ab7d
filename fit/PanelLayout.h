#pragma once
// Lays the information panel's lines out in its box: each line wrapped at its blanks, all at one
// text size, the largest from `largest` down to `smallest` pixels at which everything fits. What
// does not fit even at the smallest size is cut at the last row that fits, which ends in "…".
// No Qt: the width of a text at a size is asked of the caller.

#include "fit/InfoPanel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct PanelRow {
    std::string text;
    PanelTone tone = PanelTone::Detail;
    int top = 0; // from the box's top
};

struct PanelLayout {
    int pixelSize = 0;
    int rowHeight = 0;
    std::vector<PanelRow> rows;
    bool cut = false;
};

using TextWidth = std::function<int(std::string_view text, int pixelSize)>;

// The rows of one line at a width: words are kept whole, and a lone "+", "-" or "=" goes with
// the word after it, so a formula's continued row starts with its sign.
std::vector<std::string> WrapLine(const std::string& line, int width, int pixelSize,
                                  const TextWidth& measure);

PanelLayout LayOutPanel(const std::vector<PanelLine>& lines, int width, int height, int largest,
                        int smallest, const TextWidth& measure);
