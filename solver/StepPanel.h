#pragma once
// Where the solver shows the chosen row's worked step: a band at the foot of the formula panel's
// f' area, its words wrapped to the band's width at the largest text height that fits, f' laid
// out in what the band leaves above it. f and f' stay on screen, smaller at most. No Qt.

#include "layout/Rect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The width of a text at a text height.
using MeasureTextWidth = std::function<int(std::string_view text, int height)>;

inline constexpr int kLargestStepHeight = 12;
inline constexpr int kSmallestStepHeight = 7;

struct StepPanel {
    // Empty when there is no step to show or it does not fit: then the panel is as it was.
    std::vector<std::string> lines;
    int textHeight = 0;
    int lineHeight = 0;
    // Where the lines go, and what is left above them for f'.
    Rect band;
    Rect derivativeArea;
};

// The step in the area f' had: at most half of it, the rest to f'.
StepPanel LayOutStepPanel(const std::string& step, const Rect& derivativeArea,
                          const MeasureTextWidth& width);

// The words of text in lines at most maxWidth wide; a word wider than that has a line of its own.
std::vector<std::string> WrapWords(const std::string& text, int maxWidth, int height,
                                   const MeasureTextWidth& width);
