#pragma once

// Building blocks of the per-window layout tables (app/MainSkinLayout.h,
// solver/SolverSkinLayout.h, fit/FitSkinLayout.h). The skin drawing program draws every picture
// at these rectangles and the windows hand the same numbers to their buttons, so the two can
// never drift apart.

namespace Layout {

// Left, top, right, bottom. Each table says whether right and bottom are inclusive (button
// arguments, as the button initialisers take them) or exclusive (strips, boxes, regions).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// An inclusive rectangle as the exclusive one it covers.
constexpr Rect Exclusive(const Rect& inclusive) {
    return {inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
}

constexpr Rect Offset(const Rect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// A two-picture button (lit and normal), all rectangles inclusive.
struct Button {
    const char* name;
    Rect window;
    Rect lit;
    Rect normal;
    bool elliptic;
};

// A strip button: its first frame and window rectangle inclusive; layout 1 is a strip of three
// frames (hover = pressed, normal, latched), any other value four (hover, normal, pressed,
// latched).
struct Strip {
    const char* name;
    Rect firstFrame;
    Rect window;
    int layout;
};

// Frame k of a strip, exclusive: frames are one row taller than the first frame's height and
// stacked directly, the first starting one row above the given top.
constexpr Rect StripFrame(const Strip& s, int k) {
    const int h = s.firstFrame.bottom - s.firstFrame.top;
    return {s.firstFrame.left, s.firstFrame.top - 1 + k * (h + 1), s.firstFrame.right + 1,
            s.firstFrame.top - 1 + (k + 1) * (h + 1)};
}

constexpr int StripFrameCount(const Strip& s) {
    return s.layout == 1 ? 3 : 4;
}

// The frames that show each look.
constexpr Rect StripHover(const Strip& s) {
    return StripFrame(s, 0);
}
constexpr Rect StripNormal(const Strip& s) {
    return StripFrame(s, 1);
}
constexpr Rect StripPressed(const Strip& s) {
    return StripFrame(s, s.layout == 1 ? 0 : 2);
}
constexpr Rect StripLatched(const Strip& s) {
    return StripFrame(s, s.layout == 1 ? 2 : 3);
}

// Dialog units to pixels with base units 6 x 13.
constexpr int DluX(int x) {
    return x * 6 / 4;
}
constexpr int DluY(int y) {
    return y * 13 / 8;
}

// A control placed on the background: its dialog position and size converted to an exclusive
// pixel rectangle. The background draws an inset well around it.
struct ControlBox {
    const char* name;
    int id;
    Rect box;
};

// Corners convert one by one, as the platform places its controls.
constexpr Rect FromDialogUnits(int x, int y, int w, int h) {
    return {DluX(x), DluY(y), DluX(x + w), DluY(y + h)};
}

// A named exclusive rectangle of the window (plot area, panels, bars).
struct Region {
    const char* name;
    Rect rect;
};

} // namespace Layout
