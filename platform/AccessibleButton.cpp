/*
 * Takes tooltips apart into a name and a shortcut key, fills button records from them and compares
 * two lists of records. ReadsAsKey decides whether a closing parenthesis counts as a key; if it
 * doesn't, the whole tip stays the name. CompareButtons pairs buttons by position alone, so both
 * lists must keep the same order.
 */
#include "platform/AccessibleButton.h"

#include <cctype>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsFunctionKey(std::string_view text) {
    if (text.size() < 2 || text.size() > 3 || text[0] != 'F')
        return false;
    // The cast matters because isdigit is undefined for negative values, which the bytes of
    // accented letters can be.
    for (char c : text.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool ReadsAsOneKey(std::string_view text) {
    // A bare modifier such as "Ctrl+" names no key and is refused.
    for (std::string_view modifier : {"Alt+", "Ctrl+", "Mayús+"})
        if (StartsWith(text, modifier))
            return text.size() > modifier.size();
    for (std::string_view key : {"Esc", "Intro", "Espacio", "Tab"})
        if (text == key)
            return true;
    return IsFunctionKey(text);
}

// One key, or alternatives joined by " o " ("Intro o F5").
bool ReadsAsKey(std::string_view text) {
    const std::size_t or_ = text.find(" o ");
    if (or_ == std::string_view::npos)
        return ReadsAsOneKey(text);
    // "Intro o F5" splits at 5 into "Intro" and "F5"; each alternative must read as a key.
    return ReadsAsOneKey(text.substr(0, or_)) && ReadsAsKey(text.substr(or_ + 3));
}

} // namespace

NameAndKey SplitToolTip(std::string_view tip) {
    const std::size_t open = tip.rfind(" (");
    if (open == std::string_view::npos || tip.empty() || tip.back() != ')')
        return {std::string(tip), {}};
    // For "Gauss (Alt+2)", size 13 and open 5, this takes 13 - 5 - 3 = 5 characters from 7:
    // "Alt+2".
    const std::string_view inside = tip.substr(open + 2, tip.size() - open - 3);
    if (!ReadsAsKey(inside))
        return {std::string(tip), {}};
    return {std::string(tip.substr(0, open)), std::string(inside)};
}

AccessibleButton ButtonFromToolTip(std::string_view tip, const Rect& area,
                                   AccessibleButton::Kind kind, bool checked) {
    NameAndKey parts = SplitToolTip(tip);
    AccessibleButton button;
    button.name = std::move(parts.name);
    button.key = std::move(parts.key);
    button.area = area;
    button.kind = kind;
    button.checked = checked;
    return button;
}

ButtonChanges CompareButtons(const std::vector<AccessibleButton>& before,
                             const std::vector<AccessibleButton>& after) {
    ButtonChanges changes;
    const bool same = before.size() == after.size();
    for (std::size_t i = 0; i < after.size(); ++i) {
        const AccessibleButton& now = after[i];
        const int at = static_cast<int>(i);
        // With lists of different length this stays false, so each checked radio button counts as
        // newly chosen.
        const bool wasChecked = same && before[i].checked;
        if (same && now.checked != wasChecked)
            changes.checked.push_back(at);
        if (same && now.name != before[i].name)
            changes.renamed.push_back(at);
        if (now.kind == AccessibleButton::Kind::Radio && now.checked && !wasChecked)
            changes.chosen.push_back(at);
    }
    return changes;
}
