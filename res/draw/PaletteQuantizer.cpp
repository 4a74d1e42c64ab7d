/*
 * Reduces several pictures to one shared 256-colour palette and turns each into palette indices.
 * QuantizeTogether counts the colours of all pictures, puts the reserved colours first, lets
 * MedianCut choose the others from what remains, and then maps every pixel to its nearest entry.
 * Counting has to finish before mapping starts, since the palette depends on all pictures
 * together. Alpha is forced to opaque in both passes, so equal colours compare equal.
 */
#include "res/draw/PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace {

constexpr int kPaletteSize = 256;

struct ColourCount {
    QRgb colour;
    std::uint64_t count;
};

// A box of the median cut: a slice of the colour list.
struct Box {
    // The slice is half-open: begin belongs to it, end does not. The boxes together cover the
    // whole list without overlap.
    std::size_t begin;
    std::size_t end;
};

int Channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Returns the channel with the largest spread and stores the spread in range. On a tie the earlier
// channel wins: spreads of 40, 40 and 10 give red. The box must not be empty.
int WidestChannel(const std::vector<ColourCount>& colours, const Box& b, int* range) {
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    for (std::size_t i = b.begin; i < b.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], Channel(colours[i].colour, ch));
            hi[ch] = std::max(hi[ch], Channel(colours[i].colour, ch));
        }
    }
    int best = 0;
    for (int ch = 1; ch < 3; ++ch) {
        if (hi[ch] - lo[ch] > hi[best] - lo[best])
            best = ch;
    }
    *range = hi[best] - lo[best];
    return best;
}

QRgb MeanColour(const std::vector<ColourCount>& colours, const Box& b) {
    std::uint64_t r = 0, g = 0, bl = 0, n = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) {
        r += qRed(colours[i].colour) * colours[i].count;
        g += qGreen(colours[i].colour) * colours[i].count;
        bl += qBlue(colours[i].colour) * colours[i].count;
        n += colours[i].count;
    }
    // Adding n / 2 rounds to nearest: red 10 twice and 11 three times sums to 53, and (53 + 2) / 5
    // = 11. The box must hold at least one colour, or n would be zero.
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n));
}

// Median cut by pixel count: always split the box with the widest channel range among those
// holding more than one colour.
std::vector<QRgb> MedianCut(std::vector<ColourCount> colours, int wanted) {
    std::vector<Box> boxes{{0, colours.size()}};
    while (static_cast<int>(boxes.size()) < wanted) {
        int bestBox = -1, bestRange = 0, bestChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int range = 0;
            const int ch = WidestChannel(colours, boxes[i], &range);
            // The colours in the list are distinct, so a box with two or more has a spread of at
            // least 1 and can be chosen.
            if (range > bestRange) {
                bestBox = static_cast<int>(i);
                bestRange = range;
                bestChannel = ch;
            }
        }
        // Each box is down to one colour, so the result may be shorter than wanted.
        if (bestBox < 0)
            break;
        Box b = boxes[bestBox];
        // Only this box's slice is reordered, which leaves the begin and end of the other boxes
        // valid.
        std::sort(colours.begin() + b.begin, colours.begin() + b.end,
                  [bestChannel](const ColourCount& x, const ColourCount& y) {
                      return Channel(x.colour, bestChannel) < Channel(y.colour, bestChannel);
                  });
        std::uint64_t total = 0;
        for (std::size_t i = b.begin; i < b.end; ++i)
            total += colours[i].count;
        std::uint64_t half = 0;
        std::size_t split = b.begin + 1;
        // Moves the split forward until the lower part holds half of the pixels. Stopping before
        // the last colour leaves at least one for the upper part: counts 1, 1, 8 split into {1, 1}
        // and {8}, while 6, 2, 2 split after the first.
        for (std::size_t i = b.begin; i < b.end - 1; ++i) {
            half += colours[i].count;
            split = i + 1;
            if (half * 2 >= total)
                break;
        }
        boxes[bestBox] = {b.begin, split};
        boxes.push_back({split, b.end});
    }
    std::vector<QRgb> result;
    for (const Box& b : boxes)
        result.push_back(MeanColour(colours, b));
    return result;
}

// A weighted squared distance, good only for comparing. Its largest value is 9 * 255 * 255 =
// 585225, which fits an int.
int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

QuantizedSet QuantizeTogether(const std::vector<QImage>& pictures,
                              const std::vector<QRgb>& reserved) {
    std::unordered_map<QRgb, std::uint64_t> histogram;
    for (const QImage& picture : pictures) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                ++histogram[row[x] | 0xff000000u];
        }
    }
    QuantizedSet set;
    // Reserved colours come first, so their index equals their position in the caller's list.
    for (QRgb c : reserved)
        set.palette.push_back(c | 0xff000000u);
    std::vector<ColourCount> rest;
    for (const auto& [colour, count] : histogram) {
        // Colours already reserved are left out, so they neither use up further entries nor pull
        // the averages.
        if (std::find(set.palette.begin(), set.palette.end(), colour) == set.palette.end())
            rest.push_back({colour, count});
    }
    // A fixed order keeps the output the same from one build to the next.
    std::sort(rest.begin(), rest.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.colour < b.colour; });
    const int free = kPaletteSize - static_cast<int>(set.palette.size());
    // An empty list must not reach MedianCut, where its single empty box would lead to a division
    // by zero in MeanColour.
    if (!rest.empty()) {
        for (QRgb c : MedianCut(std::move(rest), free))
            set.palette.push_back(c);
    }
    while (set.palette.size() < kPaletteSize)
        set.palette.push_back(qRgb(0, 0, 0));

    // Remembers the answer for each colour across all pictures, so the search through the palette
    // runs once per distinct colour.
    std::unordered_map<QRgb, std::uint8_t> nearest;
    for (const QImage& picture : pictures) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        IndexedPicture out;
        out.width = rgb.width();
        out.height = rgb.height();
        out.indices.reserve(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = row[x] | 0xff000000u;
                auto it = nearest.find(c);
                if (it == nearest.end()) {
                    int best = 0, bestDistance = std::numeric_limits<int>::max();
                    for (int i = 0; i < kPaletteSize; ++i) {
                        const int d = Distance(c, set.palette[i]);
                        // The strict comparison keeps the lowest index on a tie, so a reserved
                        // colour wins over an equal later entry, and the black filling at the end
                        // is not picked over an earlier black.
                        if (d < bestDistance) {
                            best = i;
                            bestDistance = d;
                        }
                    }
                    it = nearest.emplace(c, static_cast<std::uint8_t>(best)).first;
                }
                out.indices.push_back(it->second);
            }
        }
        set.pictures.push_back(std::move(out));
    }
    return set;
}
