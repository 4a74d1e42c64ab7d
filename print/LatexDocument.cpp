#include "print/LatexDocument.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Text for text mode: escaped, and "²" (in "R²") raised from the text font itself, where the
// symbol's own glyph would need a font many set-ups only have as a bitmap.
std::string TextLatex(const std::string& text) {
    std::string latex = LatexEscaped(text);
    ReplaceAll(latex, "²", "\\textsuperscript{2}");
    return latex;
}

} // namespace

std::string BreakableLatex(const std::string& latex) {
    std::string text = latex;
    ReplaceAll(text, "\\left(", "(");
    ReplaceAll(text, "\\right)", ")");
    ReplaceAll(text, "\\left|", "|");
    ReplaceAll(text, "\\right|", "|");
    return text;
}

std::string LatexDocument(const HandoutSheet& sheet, const std::string& afterTable) {
    std::string out = "\\documentclass[a4paper]{article}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage{amsmath}\n"
                      "\\usepackage{booktabs}\n"
                      "\\usepackage{longtable}\n"
                      "\\setlength{\\parindent}{0pt}\n"
                      "\\begin{document}\n";
    out += "\\section*{" + TextLatex(sheet.title) + "}\n\n";
    // Ragged right, so that a formula broken over lines leaves no stretched gaps; each line
    // after the first is indented under its name.
    for (const SheetFormula& formula : sheet.formulas)
        out += "{\\raggedright\\hangindent=2em\\hangafter=1 \\(" + formula.name + " = " +
               BreakableLatex(formula.latex) + "\\)\\par}\n\\medskip\n";
    if (!sheet.settings.empty()) {
        // One setting a line: a line break between them, none after the last.
        std::string lines;
        for (const SheetSetting& setting : sheet.settings)
            lines += (lines.empty() ? "" : "\\\\\n") + TextLatex(setting.name) + ": " +
                     TextLatex(setting.value);
        out += "\n" + lines + "\n\n";
    }
    if (!sheet.table.rows.empty())
        out += TableLatex(sheet.table) + "\n";
    out += afterTable;
    for (const std::string& line : sheet.closing)
        out += "\\textbf{" + TextLatex(line) + "}\n\n";
    out += "\\end{document}\n";
    return out;
}
