#pragma once
// The information panel's text in the window: its font, the widths of texts in it, and the
// layout of the panel's lines inside the well.

#include "fit/PanelLayout.h"
#include "layout/Rect.h"

#include <QFont>

// A short text large enough for the back of a classroom; a long one shrinks no further than
// still reads on a projector.
inline constexpr int kPanelLargestText = 16;
inline constexpr int kPanelSmallestText = 10;

QFont PanelFont(int pixelSize);
int PanelTextWidth(std::string_view text, int pixelSize);

// Where the text goes: the panel's well less a margin.
Rect PanelTextBox();
PanelLayout LayOutInfoPanel(const std::vector<PanelLine>& lines);
