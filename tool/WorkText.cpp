/*
 * Turns a WorkText into the file's text and back. Writing escapes each value so that a field stays
 * on one line; reading first checks the bytes of the whole text, then the first line, then splits
 * and unescapes field by field. One bad line refuses the whole text, so a caller never gets half
 * the fields. The two helpers for cutting and counting rest on the same fact about UTF-8: a byte
 * of the form 10xxxxxx never starts a character.
 */
#include "tool/WorkText.h"

namespace {

constexpr std::string_view kFirstWord = "quentar ";
constexpr std::string_view kVersion = " 1";

// The backslash must be escaped too: otherwise a value holding a backslash followed by an n would
// come back from Unescaped as a line end.
std::string Escaped(std::string_view value) {
    std::string text;
    for (char c : value) {
        if (c == '\0')
            continue; // no field holds one, and a file with one is taken for damaged
        if (c == '\\')
            text += "\\\\";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else
            text.push_back(c);
    }
    return text;
}

// Every byte a character of UTF-8 written the shortest way, none of them NUL: what our own
// writing gives. Anything else is a damaged file, not text to show in a field.
bool IsCleanText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0)
            return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // `least` is the smallest code that needs this many bytes. For C3 A9, `code` starts as 3
        // and becomes (3 << 6) | 0x29 = 0xE9, which passes; C0 80 gives 0, below 0x80, and is
        // refused.
        int follow = 0;
        char32_t code = 0;
        char32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            follow = 1;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        // What is left counts the lead byte too, so it must exceed `follow`; this keeps the loop
        // below inside the text.
        if (text.size() - i <= static_cast<std::size_t>(follow))
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and values past Unicode's last are not UTF-8.
        if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            value.push_back(text[i]);
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the value has none.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            value.push_back('\\');
            break;
        case 'n':
            value.push_back('\n');
            break;
        case 'r':
            value.push_back('\r');
            break;
        default:
            return std::nullopt;
        }
    }
    return value;
}

bool IsFollowByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string CutBetweenCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t cut = maxBytes;
    // text[cut] is the first byte left out, and exists because the text is longer than maxBytes.
    // If it is a follow byte, the cut would split a character, so it moves back to that
    // character's lead byte. "añ" is 61 C3 B1: with maxBytes 2 the cut goes from 2 to 1 and gives
    // "a".
    while (cut > 0 && IsFollowByte(text[cut]))
        --cut;
    return std::string(text.substr(0, cut));
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += IsFollowByte(c) ? 0 : 1;
    return count;
}

void WorkText::Add(std::string key, std::string value) {
    fields.emplace_back(std::move(key), std::move(value));
}

// The pointer is into `fields`, so a later Add can leave it dangling.
const std::string* WorkText::Find(std::string_view key) const {
    for (const auto& [name, value] : fields)
        if (name == key)
            return &value;
    return nullptr;
}

// Only values are escaped. The kind and the keys go in as they are, so they must hold no line end,
// and a key must be non-empty and without "=", or ReadWorkText will refuse or misread the line.
std::string WriteWorkText(const WorkText& work) {
    std::string text;
    text.append(kFirstWord).append(work.kind).append(kVersion).push_back('\n');
    for (const auto& [key, value] : work.fields)
        text.append(key).append("=").append(Escaped(value)).push_back('\n');
    return text;
}

std::optional<WorkText> ReadWorkText(std::string_view text) {
    if (!IsCleanText(text))
        return std::nullopt;
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view first = text.substr(0, firstEnd);
    // The size test refuses an empty kind and guards the subtraction below: "quentar 1" passes
    // both other tests by sharing its one space, but has 9 bytes where the two parts need 10, so
    // the length would wrap round.
    if (!first.starts_with(kFirstWord) || !first.ends_with(kVersion) ||
        first.size() <= kFirstWord.size() + kVersion.size())
        return std::nullopt;
    WorkText work;
    work.kind = first.substr(kFirstWord.size(), first.size() - kFirstWord.size() - kVersion.size());
    std::size_t start = firstEnd + 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Every line ends with its line end: a last line without one was cut short.
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The first "=" splits the line, so a value may hold more of them: "a=b=c" is key "a" with
        // value "b=c". An empty value is accepted, an empty key is not.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0)
            return std::nullopt;
        std::optional<std::string> value = Unescaped(line.substr(equals + 1));
        if (!value)
            return std::nullopt;
        work.Add(std::string(line.substr(0, equals)), std::move(*value));
    }
    return work;
}
