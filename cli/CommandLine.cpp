/*
 * Sorts the words of a command into option values, flags and plain words, and turns single words
 * into numbers. ParseArguments goes once from left to right and consumes the next word when an
 * option needs it as its value. Failures leave as UsageError, and the user's own text enters those
 * messages through Quoted.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <cmath>

std::string Arguments::Value(const std::string& option, const std::string& fallback) const {
    const auto found = values.find(option);
    return found == values.end() ? fallback : found->second;
}

Arguments ParseArguments(const std::vector<std::string>& args,
                         const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flagOptions) {
    Arguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty word and a lone "-" are plain words too, as is everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto equals = arg.find('=');
        // Without "=", find gives npos and substr keeps the whole word, so "--metodo" and
        // "--metodo=gauss" both give the name "--metodo".
        const std::string name = arg.substr(0, equals);
        if (valueOptions.count(name)) {
            if (equals != std::string::npos)
                parsed.values[name] = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                parsed.values[name] = args[++i];
            else
                throw UsageError("falta el valor de " + name);
        } else if (flagOptions.count(arg)) {
            // The whole word was compared, not the name, so a flag with "=" attached does not
            // match here.
            parsed.flags.insert(arg);
        } else if (arg.rfind("--", 0) == 0) {
            throw UsageError("opción desconocida: " + Quoted(arg));
        } else {
            parsed.words.push_back(arg);
        }
    }
    return parsed;
}

double ParseNumber(const std::string& text, const std::string& what) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so "+2.5" is read from the 2.
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // Stopping before the end refuses "3x"; isfinite is needed because from_chars also reads "inf"
    // and "nan".
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        throw UsageError(what + " no es un número: " + Quoted(text));
    return value;
}

int ParseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // No plus sign is skipped here: "+5" is refused, and so is "12.5", where reading stops at the
    // point.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw UsageError(what + " no es un número entero: " + Quoted(text));
    return value;
}

namespace {

// The length of the valid UTF-8 character that starts at `at`, or 0.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // Tested before the following bytes are read, so a character cut off by the end of the text
    // counts as invalid.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

std::string Quoted(const std::string& word) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    std::size_t at = 0;
    // Only the start of a character is held to the limit: one of 4 bytes starting at byte 39 is
    // kept whole, giving 43 bytes.
    while (at < word.size() && at < kShown) {
        const std::size_t length = Utf8Length(word, at);
        const unsigned char c = static_cast<unsigned char>(word[at]);
        if (length == 0 || (length == 1 && (c < 0x20 || c == 0x7F))) {
            shown += '?';
            ++at;
        } else {
            shown.append(word, at, length);
            at += length;
        }
    }
    return at < word.size() ? shown + "..." : shown;
}
