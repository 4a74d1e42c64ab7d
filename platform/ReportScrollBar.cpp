/*
 * Converts between a scroll position and the place of the thumb on its track. FirstForThumbAt
 * inverts ThumbOf by estimating a position and then trying its neighbours with ThumbOf itself, so
 * drawing and dragging agree.
 */
#include "platform/ReportScrollBar.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

int ThumbLength(int total, int visible, int track) {
    if (total <= 0 || visible >= total)
        return track;
    const auto proportional = static_cast<std::int64_t>(track) * visible / total;
    // The inner minimum keeps the clamp's bounds in order on a track shorter than 12 pixels.
    return std::clamp(static_cast<int>(proportional), std::min(kMinimumThumbLength, track), track);
}

} // namespace

ThumbSpan ThumbOf(int total, int visible, int first, int track) {
    track = std::max(0, track);
    const int length = ThumbLength(total, visible, track);
    const int lastFirst = total - visible;
    if (lastFirst <= 0)
        return {0, length};
    const auto room = static_cast<std::int64_t>(track - length);
    // Total 100, visible 20, track 200: the length is 40 and the room 160, so position 40 of 80
    // starts at 80.
    const auto start = room * std::clamp(first, 0, lastFirst) / lastFirst;
    return {static_cast<int>(start), length};
}

int FirstForThumbAt(int thumbStart, int total, int visible, int track) {
    const int lastFirst = total - visible;
    if (lastFirst <= 0)
        return 0;
    const int room = std::max(0, track) - ThumbLength(total, visible, std::max(0, track));
    if (room <= 0)
        return 0;
    const int wanted = std::clamp(thumbStart, 0, room);
    // The position whose thumb is drawn nearest the wanted place, so the thumb stays under the
    // pointer and a thumb put back where it is drawn changes nothing.
    const auto estimate = static_cast<std::int64_t>(wanted) * lastFirst / room;
    int best = 0;
    int bestDistance = -1;
    // Integer division rounds down, so the best position may be beside the estimate; on a tie the
    // lowest is kept.
    for (std::int64_t candidate = estimate - 1; candidate <= estimate + 2; ++candidate) {
        const int first = static_cast<int>(std::clamp<std::int64_t>(candidate, 0, lastFirst));
        const int distance = std::abs(ThumbOf(total, visible, first, track).start - wanted);
        if (bestDistance < 0 || distance < bestDistance) {
            best = first;
            bestDistance = distance;
        }
    }
    return best;
}
