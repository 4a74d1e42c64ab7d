/*
 * Fills a HandoutSheet for either tool, without deciding how it will be drawn or written.
 * RootFindingSheet takes the collected report and the run's settings, which RunSettings can
 * prepare. FitSheet reads the points from the fit's state and the coefficients from its summary,
 * and does without the latter when there are none.
 */
#include "print/WorksheetContent.h"

#include "methods/FitSummary.h"
#include "print/FormulaLatex.h"
#include "print/FormulaText.h"
#include "print/NumberOnPaper.h"

#include <cmath>

namespace {

// A value that is not finite gives a blank cell; FitSheet relies on this by passing NAN where it
// has no coefficients.
std::string ShownNumber(double value) {
    return std::isfinite(value) ? NumberOnPaper(value) : std::string();
}

SheetFormula FormulaOf(const std::string& name, const ExprNode& tree) {
    return {name, FormulaText(tree), FormulaLatex(tree, kPaperDigits)};
}

// The method that made the last fit goes before the one now selected, which may have changed
// since. The degree is one less than the number of coefficients: three give "grado 2".
std::string FitMethodName(const FitState& state, const std::optional<FitSummary>& summary) {
    switch (state.m_lastFit.value_or(state.m_method)) {
    case TableMethod::LeastSquaresLine:
        return "Recta de mínimos cuadrados";
    case TableMethod::PolynomialRegression:
        if (summary && !summary->coefficients.empty())
            return "Regresión polinomial de grado " +
                   std::to_string(summary->coefficients.size() - 1);
        return "Regresión polinomial";
    default:
        return "Interpolación de Lagrange";
    }
}

std::string RootMethodName(RootMethod method) {
    switch (method) {
    case RootMethod::NewtonRaphson:
        return "Newton-Raphson";
    case RootMethod::Secant:
        return "secante";
    case RootMethod::Bisection:
        return "bisección";
    case RootMethod::FixedPoint:
        return "punto fijo";
    default:
        return "regla falsa";
    }
}

} // namespace

HandoutSheet RootFindingSheet(const ReportTable& report, const ExprNode* f, const ExprNode* fPrime,
                              std::vector<SheetSetting> settings, AngleUnit unit) {
    HandoutSheet sheet;
    sheet.title = "Raíz de f(x) = 0";
    if (f)
        sheet.formulas.push_back(FormulaOf("f(x)", *f));
    // The derivative is shown only beside its function, never alone.
    if (f && fPrime)
        sheet.formulas.push_back(FormulaOf("f'(x)", *fPrime));
    sheet.settings = std::move(settings);
    if (f && UsesAngles(*f))
        sheet.settings.push_back({"Ángulos", std::string(AngleUnitName(unit))});
    // Without a header the report has no columns; the table then stays empty and the closing lines
    // alone tell the outcome.
    if (!report.columns.empty())
        sheet.table = IterationTable(report, ReportNumbers::OnPaper);
    sheet.closing = report.closingLines;
    return sheet;
}

std::vector<SheetSetting> RunSettings(RootMethod method, const std::string& a, const std::string* b,
                                      const std::string& tolerance) {
    std::vector<SheetSetting> settings{{"Método", RootMethodName(method)}, {"a", a}};
    if (b)
        settings.push_back({"b", *b});
    settings.push_back({"Tolerancia", tolerance + " %"});
    return settings;
}

HandoutSheet FitSheet(const FitState& state, const std::optional<FitSummary>& summary) {
    HandoutSheet sheet;
    sheet.title = "Ajuste de una curva a los puntos";
    sheet.formulas.push_back(FormulaOf("p(x)", state.m_expr));
    // The fit's own line reads best: highest power first, powers as superscripts.
    const std::string prefix = "f(x) = ";
    const std::string line =
        summary && !summary->coefficients.empty() ? FittedFunctionLine(summary->coefficients) : "";
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the prefix. "f(x) = 2x" leaves "2x", since the sheet names the formula p(x)
    // itself. An empty line fails the test and keeps the text made from the tree; the LaTeX form
    // comes from the tree either way.
    if (line.rfind(prefix, 0) == 0)
        sheet.formulas.back().text = line.substr(prefix.size());
    sheet.settings.push_back({"Método", FitMethodName(state, summary)});
    sheet.settings.push_back({"Puntos", std::to_string(state.m_data.rows)});
    sheet.table.header = {"x", "y", "p(x)"};
    for (int row = 0; row < state.m_data.rows; ++row) {
        // The first index picks the coordinate, 0 for x and 1 for y; the second picks the point.
        const double x = state.m_data.Get(0, row);
        const double y = state.m_data.Get(1, row);
        // Every digit of the coefficients, not the rounded text the function was typed from.
        const double fitted = summary && !summary->coefficients.empty()
                                  ? PolynomialAt(summary->coefficients, x)
                                  : NAN;
        sheet.table.rows.push_back({ShownNumber(x), ShownNumber(y), ShownNumber(fitted)});
    }
    // A known R² is stated whatever the method; the sentence on Lagrange appears only without one.
    if (summary && summary->rSquared)
        sheet.closing.push_back("R² = " + SignificantText(*summary->rSquared));
    else if (state.m_lastFit == TableMethod::LagrangeInterpolation)
        sheet.closing.push_back("El polinomio de Lagrange pasa por todos los puntos.");
    else
        sheet.closing.push_back("R² no se define: todas las y son iguales.");
    return sheet;
}
