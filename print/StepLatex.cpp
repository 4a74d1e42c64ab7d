/*
 * Copies a step from left to right, replacing each symbol of a fixed list with its math-mode form.
 * The text between symbols gathers in a buffer that is escaped before it joins the output.
 */
#include "print/StepLatex.h"

#include "print/TableText.h"

#include <array>
#include <string_view>

namespace {

struct Symbol {
    std::string_view text;
    std::string_view latex;
};

// Each subscript digit is a math group of its own: $_{1}$$_{2}$ sets as x₁₂ does.
constexpr std::array<Symbol, 14> kSymbols = {{
    {"\u2212", "$-$"},
    {"\u2032", "$'$"},
    {"\u00b7", "$\\cdot$"},
    {"\u208b", "$_{-}$"},
    {"\u2080", "$_{0}$"},
    {"\u2081", "$_{1}$"},
    {"\u2082", "$_{2}$"},
    {"\u2083", "$_{3}$"},
    {"\u2084", "$_{4}$"},
    {"\u2085", "$_{5}$"},
    {"\u2086", "$_{6}$"},
    {"\u2087", "$_{7}$"},
    {"\u2088", "$_{8}$"},
    {"\u2089", "$_{9}$"},
}};

} // namespace

std::string StepLatex(const std::string& step) {
    std::string out;
    std::string plain;
    // Must run before a symbol's LaTeX is added and once more at the end, or text would land out
    // of order or be lost. The symbols bypass it because escaping would spoil their dollar signs.
    const auto flush = [&] {
        out += LatexEscaped(plain);
        plain.clear();
    };
    const std::string_view text(step);
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const Symbol& symbol : kSymbols) {
            // Near the end substr gives a shorter piece, which simply does not match.
            if (text.substr(i, symbol.text.size()) == symbol.text) {
                flush();
                out += symbol.latex;
                i += symbol.text.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            plain += text[i++];
    }
    flush();
    return out;
}
