/*
 * Fits a worked step into the lower half of an area by trying text heights from the largest down
 * and wrapping the words afresh at each. The first height whose band fits is kept; if none does,
 * the panel comes back with no lines and the whole area.
 */
#include "solver/StepPanel.h"

#include <sstream>

namespace {

constexpr int kLineGap = 1;
constexpr int kBandMargin = 2;

} // namespace

std::vector<std::string> WrapWords(const std::string& text, int maxWidth, int height,
                                   const MeasureTextWidth& width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // An empty line takes its word unmeasured, so an overwide word gets a line and no empty
        // line is pushed.
        if (line.empty() || width(longer, height) <= maxWidth) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

StepPanel LayOutStepPanel(const std::string& step, const Rect& derivativeArea,
                          const MeasureTextWidth& width) {
    StepPanel panel;
    panel.derivativeArea = derivativeArea;
    if (step.empty())
        return panel;
    const int maxWidth = derivativeArea.Width();
    const int room = derivativeArea.Height() / 2;
    for (int height = kLargestStepHeight; height >= kSmallestStepHeight; --height) {
        std::vector<std::string> lines = WrapWords(step, maxWidth, height, width);
        const int lineHeight = height + kLineGap;
        // Three lines at height 12 need 3 * 13 + 2 * 2 = 43, so the area must be at least 86 high.
        const int bandHeight = static_cast<int>(lines.size()) * lineHeight + 2 * kBandMargin;
        bool fits = bandHeight <= room;
        // WrapWords can return a line holding one overwide word, which also rules this height out.
        for (const std::string& line : lines)
            fits = fits && width(line, height) <= maxWidth;
        if (!fits)
            continue;
        panel.lines = std::move(lines);
        panel.textHeight = height;
        panel.lineHeight = lineHeight;
        panel.band = Rect::FromExclusive(derivativeArea.left, derivativeArea.bottom - bandHeight,
                                         derivativeArea.right, derivativeArea.bottom);
        panel.derivativeArea.bottom = panel.band.top;
        return panel;
    }
    return panel;
}
