/*
 * Tries the text as a number first; whatever NumberToFit turns down keeps its full text,
 * left-aligned, even when too wide.
 */
#include "fit/CellDisplay.h"

CellPicture PictureOfCell(const std::string& stored, int textWidth, const MeasureText& measure) {
    if (stored.empty())
        return {};
    if (std::optional<std::string> fitted = NumberToFit(stored, textWidth, measure)) {
        const bool whole = *fitted == stored;
        return {std::move(*fitted), true, whole};
    }
    return {stored, false, measure(stored) <= textWidth};
}
