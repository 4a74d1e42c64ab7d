#pragma once
// A note laid out in a small box: wrapped at its blanks, at the largest text size from `largest`
// down to `smallest` pixels at which every row fits. A word wider than the box (a long path) is
// broken between characters. What does not fit even at the smallest size ends in "…"; the
// window then gives the whole text another way. No Qt: the width of a text at a size is asked
// of the caller.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct NoteLayout {
    int pixelSize = 0;
    int rowHeight = 0;
    std::vector<std::string> rows;
    bool cut = false;
};

// The width of a text and the height of a row at a text size, as the window's font gives them.
struct NoteMeasure {
    std::function<int(std::string_view text, int pixelSize)> width;
    std::function<int(int pixelSize)> rowHeight;
};

NoteLayout LayOutNote(std::string_view note, int width, int height, int largest, int smallest,
                      const NoteMeasure& measure);
