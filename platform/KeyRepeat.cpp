#include "platform/KeyRepeat.h"

void KeyRepeat::Released(int key, unsigned long timestamp) {
    release_ = Stamp{key, timestamp};
}

bool KeyRepeat::Pressed(int key, unsigned long timestamp, bool markedRepeat) {
    // Events made by the program itself carry no time: only the mark counts for them.
    if (timestamp == 0)
        return markedRepeat;
    const Stamp press{key, timestamp};
    // A key the window's filters pass on reaches them more than once.
    if (press_ == press)
        return pressRepeats_ || markedRepeat;
    pressRepeats_ = markedRepeat || release_ == press;
    press_ = press;
    release_.reset();
    return pressRepeats_;
}
