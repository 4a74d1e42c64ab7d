/*
 * Keeps what the fitting window's panel has to say and turns it into lines for display and text
 * for speech. The Show methods overwrite parts of one stored state, and Lines joins those parts in
 * a set order. DescribeFit writes a fit's lines once, when its run arrives, so Lines only copies
 * them. SpokenPanel reads those same lines, or the skin's help while the state is empty.
 */
#include "fit/InfoPanel.h"

#include "layout/FitSkinLayout.h"
#include "methods/FitSummary.h"

namespace {

// Sentences run on with a full stop between them unless one ends with its own.
void AddSentence(std::string& text, const std::string& sentence) {
    if (sentence.empty())
        return;
    if (!text.empty()) {
        // After one of these marks only a blank is added: "a:" and "b" give "a: b", while "a" and
        // "b" give "a. b".
        const char last = text.back();
        text += last == '.' || last == ':' || last == '!' ? " " : ". ";
    }
    text += sentence;
}

} // namespace

std::vector<PanelLine> DescribeFit(const FitSummary& summary, TableMethod method, int degree) {
    std::vector<PanelLine> lines;
    switch (method) {
    case TableMethod::LeastSquaresLine:
        lines.push_back({"Recta por mínimos cuadrados", PanelTone::Title});
        break;
    case TableMethod::PolynomialRegression:
        lines.push_back(
            {"Regresión polinómica de grado " + std::to_string(degree), PanelTone::Title});
        break;
    default:
        lines.push_back({"Interpolación de Lagrange", PanelTone::Title});
        break;
    }
    lines.push_back({FittedFunctionLine(summary.coefficients), PanelTone::Formula});
    // Lagrange ends with title and formula, so its summary's rSquared is not looked at.
    if (method == TableMethod::LagrangeInterpolation)
        return lines;
    if (summary.rSquared)
        lines.push_back({"R² = " + SignificantText(*summary.rSquared), PanelTone::Detail});
    else
        lines.push_back({"R² no se define: todas las y son iguales.", PanelTone::Detail});
    return lines;
}

void InfoPanel::ShowRun(const TableRun& run, TableMethod method) {
    note_.clear();
    // A run without a summary leaves the earlier fit in place, and Lines shows it below the new
    // reason. A missing degreeUsed counts as 1, which only the regression's title prints.
    if (run.summary)
        fit_ = DescribeFit(*run.summary, method, run.degreeUsed.value_or(1));
    reason_ = run.reason;
    reasonRow_ = run.reasonRow;
}

void InfoPanel::ShowRefusal(RefusalReason reason) {
    note_.clear();
    reason_ = reason;
    // Clears the row an earlier run left, which would otherwise go into this reason's message.
    reasonRow_ = 0;
}

void InfoPanel::ShowNote(std::string note) {
    note_ = std::move(note);
}

void InfoPanel::ShowWorkNote(std::string note) {
    workNote_ = std::move(note);
}

void InfoPanel::ShowHelp() {
    // workNote_ stays, so ShowsHelp is still false while it holds text. reasonRow_ may keep an old
    // value, as Lines reads it only with a reason other than None.
    note_.clear();
    fit_.clear();
    reason_ = RefusalReason::None;
}

std::vector<PanelLine> InfoPanel::Lines() const {
    std::vector<PanelLine> lines;
    if (!workNote_.empty())
        lines.push_back({workNote_, PanelTone::Warning});
    if (!note_.empty())
        lines.push_back({note_, PanelTone::Warning});
    if (reason_ != RefusalReason::None)
        lines.push_back({RefusalMessage(reason_, reasonRow_), PanelTone::Warning});
    lines.insert(lines.end(), fit_.begin(), fit_.end());
    return lines;
}

std::string SpokenLines(const std::vector<PanelLine>& lines) {
    std::string text;
    for (const PanelLine& line : lines)
        AddSentence(text, line.text);
    return text;
}

std::string SpokenPanel(const InfoPanel& panel) {
    if (!panel.ShowsHelp())
        return SpokenLines(panel.Lines());
    // The help's printed lines break inside sentences; its empty lines end its paragraphs.
    std::string text;
    std::string paragraph;
    for (const char* line : FitSkin::kInfoPanelHelp) {
        // The lines "a", "b", "" and "c" are read as "a b. c".
        if (*line == '\0') {
            AddSentence(text, paragraph);
            paragraph.clear();
            continue;
        }
        paragraph += (paragraph.empty() ? "" : " ") + std::string(line);
    }
    // Adds the paragraph that no empty line closed; if one did, the text is empty here and nothing
    // is added.
    AddSentence(text, paragraph);
    return text;
}

bool HoldsNoNumber(const DataMatrix& data) {
    for (int r = 0; r < data.rows; ++r)
        for (int c = 0; c < data.cols; ++c)
            if (data.IsFilled(c, r))
                return false;
    return true;
}
