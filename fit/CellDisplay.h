#pragma once
// What a grid cell draws for its stored text in the width its column gives the text. The
// stored text never changes; only the picture is fitted. No Qt.

#include "methods/NumberToFit.h"

#include <string>

struct CellPicture {
    std::string text;
    // Numbers stand right-aligned, as in a spreadsheet; other texts start at the left, so that
    // their first characters show when they are cut.
    bool alignRight = true;
    // The picture holds the whole stored text; when not, the cell offers it in a tooltip.
    bool whole = true;
};

// A number is fitted by NumberToFit; any other text is drawn as stored, cut at the cell's edge.
CellPicture PictureOfCell(const std::string& stored, int textWidth, const MeasureText& measure);
