#pragma once

// Building blocks of the per-window layout tables (layout/MainSkinLayout.h,
// layout/ToolFrameLayout.h, layout/SolverSkinLayout.h, layout/FitSkinLayout.h). The skin drawing
// program draws every picture at these rectangles and the windows hand the same numbers to
// their buttons, so the two can never drift apart. Every rectangle here is a Rect; the tables
// say with its factory whether they list the numbers inclusive or exclusive.

#include "layout/Rect.h"

#include <span>

namespace Layout {

// A two-picture button (lit and normal), rectangular or the ellipse inscribed in `window`.
struct Button {
    const char* name;
    Rect window;
    Rect lit;
    Rect normal;
    bool elliptic;
};

// Frame k of a vertical strip of frames: each as tall as the first frame, stacked directly, the
// first starting one row above the first frame's top.
constexpr Rect StackedFrame(const Rect& firstFrame, int k) {
    const int h = firstFrame.Height();
    return Rect::FromExclusive(firstFrame.left, firstFrame.top - 1 + k * h, firstFrame.right,
                               firstFrame.top - 1 + (k + 1) * h);
}

// The frames of a strip, top to bottom: four (hover, normal, pressed, latched), or three where
// the pressed look is the hover frame (hover, normal, latched).
enum class StripFrames { Four, Three };

// A strip button: its first frame, window and frame count.
struct Strip {
    const char* name;
    Rect firstFrame;
    Rect window;
    StripFrames frames;
};

constexpr Rect StripFrame(const Strip& s, int k) {
    return StackedFrame(s.firstFrame, k);
}

constexpr int StripFrameCount(const Strip& s) {
    return s.frames == StripFrames::Three ? 3 : 4;
}

// The frames that show each look.
constexpr Rect StripHover(const Strip& s) {
    return StripFrame(s, 0);
}
constexpr Rect StripNormal(const Strip& s) {
    return StripFrame(s, 1);
}
constexpr Rect StripPressed(const Strip& s) {
    return StripFrame(s, s.frames == StripFrames::Three ? 0 : 2);
}
constexpr Rect StripLatched(const Strip& s) {
    return StripFrame(s, s.frames == StripFrames::Three ? 2 : 3);
}

// A control placed on the background by its id. The background draws an inset well around it.
struct ControlBox {
    const char* name;
    int id;
    Rect box;
};

// The entry of control `id`, or nothing when the table has none.
constexpr const ControlBox* ControlOf(std::span<const ControlBox> controls, int id) {
    for (const ControlBox& c : controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The box of the control with this id; an empty rectangle when the table has none.
constexpr Rect BoxOf(std::span<const ControlBox> controls, int id) {
    const ControlBox* control = ControlOf(controls, id);
    return control ? control->box : Rect{};
}

} // namespace Layout
