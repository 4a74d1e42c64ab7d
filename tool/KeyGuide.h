#pragma once
// The keys of the three windows as the About box and the manual page list them, window by
// window: which keys, and what they do. No Qt.

#include <span>

struct KeyGuideEntry {
    const char* keys;
    const char* action;
};

struct KeyGuideSection {
    const char* window;
    std::span<const KeyGuideEntry> entries;
};

std::span<const KeyGuideSection> KeyGuide();
