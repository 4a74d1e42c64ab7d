#pragma once
// The text of a file that keeps a window's work: a first line naming what it keeps, then one
// "key=value" line per field, in order, a key repeating where a field does (the rows of a
// table). Values keep every character but NUL, which no field holds: backslashes and line ends
// are escaped. No Qt.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct WorkText {
    std::string kind; // what the file keeps: "solver", "ajuste"
    std::vector<std::pair<std::string, std::string>> fields;

    void Add(std::string key, std::string value);
    // The first value under the key, if there is one.
    const std::string* Find(std::string_view key) const;
};

std::string WriteWorkText(const WorkText& work);
// The text's first `maxBytes` bytes or fewer, ending between characters of UTF-8: how a text
// longer than a file keeps is kept.
std::string CutBetweenCharacters(std::string_view text, std::size_t maxBytes);
// How many characters a text of UTF-8 has.
std::size_t CharacterCount(std::string_view text);
// None for a text that is not such a file: a NUL byte or bytes that are not UTF-8 anywhere, no
// first line of ours, a line without "=", a broken escape.
std::optional<WorkText> ReadWorkText(std::string_view text);
