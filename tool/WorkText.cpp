#include "tool/WorkText.h"

namespace {

constexpr std::string_view kFirstWord = "quentar ";
constexpr std::string_view kVersion = " 1";

std::string Escaped(std::string_view value) {
    std::string text;
    for (char c : value) {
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

std::optional<std::string> Unescaped(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            value.push_back(text[i]);
            continue;
        }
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

} // namespace

void WorkText::Add(std::string key, std::string value) {
    fields.emplace_back(std::move(key), std::move(value));
}

const std::string* WorkText::Find(std::string_view key) const {
    for (const auto& [name, value] : fields)
        if (name == key)
            return &value;
    return nullptr;
}

std::string WriteWorkText(const WorkText& work) {
    std::string text;
    text.append(kFirstWord).append(work.kind).append(kVersion).push_back('\n');
    for (const auto& [key, value] : work.fields)
        text.append(key).append("=").append(Escaped(value)).push_back('\n');
    return text;
}

std::optional<WorkText> ReadWorkText(std::string_view text) {
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view first = text.substr(0, firstEnd);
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
