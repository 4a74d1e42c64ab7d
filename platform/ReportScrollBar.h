#pragma once
// The report's slim scroll bars: where the thumb lies along its track, and which position of
// the content a dragged thumb stands for. The same rule serves the vertical bar (in lines) and
// the horizontal one (in pixels).

struct ThumbSpan {
    int start = 0; // from the track's start, in pixels
    int length = 0;
};

// A thumb is never shorter than this, so it stays easy to see and to grab.
inline constexpr int kMinimumThumbLength = 12;

// total: the content's extent; visible: how much of it is in view; first: the first position
// in view (0 to total - visible); track: the track's length in pixels. At the last position the
// thumb ends at the track's end.
ThumbSpan ThumbOf(int total, int visible, int first, int track);

// The first position in view when the thumb starts at `thumbStart` pixels along the track,
// clamped to the content.
int FirstForThumbAt(int thumbStart, int total, int visible, int track);
