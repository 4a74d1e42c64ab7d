#pragma once
// A picture button as assistive technology sees it: its name and key in Spanish, where it lies
// in the window, what kind of button it is and whether it is on. The windows draw their buttons
// from the skin, so each window lists them here for the accessibility tree
// (platform/SkinnedAccessible.h).

#include "layout/Rect.h"

#include <string>
#include <string_view>
#include <vector>

struct AccessibleButton {
    enum class Kind {
        Push,   // acts once on a click
        Radio,  // one of a group; the chosen one is latched
        Toggle, // latched on and off by turns
    };

    std::string name; // as the tooltip words it, without the key
    std::string key;  // the key that does the same ("Alt+2"); empty for none
    Rect area;        // client coordinates
    Kind kind = Kind::Push;
    bool checked = false;   // a radio button or toggle that is on
    bool shown = true;      // the window's present shape shows it
    bool focusable = false; // the window's keyboard focus mark can stop on it
    bool focused = false;   // the window's keyboard focus mark is on it
};

struct NameAndKey {
    std::string name;
    std::string key;
};

// A tooltip such as "Gauss (Alt+2)" taken apart into its name and its key. A closing part in
// parentheses is a key only when it reads as one (Alt+, Ctrl+, Mayús+, F1 to F12, Esc, Intro,
// Espacio, Tab); otherwise it belongs to the name.
NameAndKey SplitToolTip(std::string_view tip);

// The button named by its tooltip.
AccessibleButton ButtonFromToolTip(std::string_view tip, const Rect& area,
                                   AccessibleButton::Kind kind = AccessibleButton::Kind::Push,
                                   bool checked = false);

// What changed between two lists of the same window's buttons, by place in the list: the ones
// whose checked state changed, the ones renamed, and the radio buttons that became the chosen
// one. A list of another length than before is all new: only the chosen ones are reported.
struct ButtonChanges {
    std::vector<int> checked;
    std::vector<int> renamed;
    std::vector<int> chosen;
};
ButtonChanges CompareButtons(const std::vector<AccessibleButton>& before,
                             const std::vector<AccessibleButton>& after);
