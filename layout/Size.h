#pragma once

// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Size&) const = default;
};
