#include "solver/SpokenVerdict.h"

#include "methods/ReportText.h"

#include <string_view>

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A report line without the dashes and blanks around it, which are drawn, not said.
std::string Spoken(std::string_view line) {
    const std::size_t first = line.find_first_not_of("- ");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = line.find_last_not_of("- ");
    return std::string(line.substr(first, last - first + 1));
}

std::string Trimmed(std::string_view suffix) {
    return Spoken(suffix);
}

// The report's own words end with a full stop or not; the spoken lines are sentences.
void AddSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty())
        return;
    if (!text.empty())
        text += EndsWith(text, ".") || EndsWith(text, "!") ? " " : ". ";
    text += sentence;
}

} // namespace

std::string SpokenVerdict(const ReportTable& report) {
    std::string text;
    if (!report.rootText.empty()) {
        const std::string exact = Trimmed(kExactSuffix);
        bool isExact = false;
        for (const std::string& line : report.closingLines)
            if (line.rfind(report.rootText, 0) == 0 && EndsWith(line, exact))
                isExact = true;
        const std::size_t rows = report.rows.size();
        text = "Raíz " + report.rootText + (isExact ? ", exacta, " : ", aproximada, ") +
               std::to_string(rows) + (rows == 1 ? " iteración" : " iteraciones");
    }
    for (const std::string& line : report.closingLines) {
        // The root's own line is said above.
        if (!report.rootText.empty() && line.rfind(report.rootText, 0) == 0)
            continue;
        AddSentence(text, Spoken(line));
    }
    return text;
}
