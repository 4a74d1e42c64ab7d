#pragma once
// Tells the repeated presses of a held key from new presses. X sends a held key's repeats as a
// release and a press carrying the same time stamp; Qt marks the pair as auto-repeat only when
// both are already queued, so on a busy machine the press of a split pair looks like a new one.
// No Qt.

#include <optional>

class KeyRepeat {
  public:
    void Released(int key, unsigned long timestamp);
    // Whether a press continues a held key: marked so already, or made at the very time of
    // that key's last release. The same press asked about again gets the same answer.
    bool Pressed(int key, unsigned long timestamp, bool markedRepeat);

  private:
    struct Stamp {
        int key = 0;
        unsigned long time = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::optional<Stamp> release_;
    std::optional<Stamp> press_;
    bool pressRepeats_ = false;
};
