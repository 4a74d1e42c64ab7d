#include "platform/KeyRepeat.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDown = 1;
constexpr int kUp = 2;

TEST(KeyRepeat, TellsHeldPressesFromNewOnes) {
    struct Step {
        bool press;
        int key;
        unsigned long time;
        bool marked;
        bool repeats; // for presses
    };
    const Step steps[] = {
        {true, kDown, 100, false, false},  // first press
        {false, kDown, 600, false, false}, // a split repeat pair: release ...
        {true, kDown, 600, false, true},   // ... and press at the same time
        {true, kDown, 600, false, true},   // the same press seen again by another filter
        {true, kDown, 640, true, true},    // a pair Qt did pair
        {false, kDown, 700, false, false}, // the real release
        {true, kDown, 900, false, false},  // a new press
        {false, kDown, 950, false, false},
        {true, kUp, 950, false, false}, // another key at that time is no repeat
        {true, kUp, 0, false, false},   // the program's own events carry no time
        {false, kUp, 0, false, false},
        {true, kUp, 0, false, false},
        {true, kUp, 0, true, true},
    };
    KeyRepeat repeat;
    int index = 0;
    for (const Step& s : steps) {
        if (s.press)
            EXPECT_EQ(repeat.Pressed(s.key, s.time, s.marked), s.repeats) << "step " << index;
        else
            repeat.Released(s.key, s.time);
        ++index;
    }
}

} // namespace
