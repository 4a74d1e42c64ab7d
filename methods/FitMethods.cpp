// The entry point of the seven table methods, and methods 5 to 7: a polynomial through or near
// the points (x in column 0, y in column 1) handed over to the engine as the window's function.
#include "methods/FitMethods.h"

#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/FitSummary.h"
#include "methods/MatrixMethods.h"
#include "methods/PolynomialText.h"

#include <cmath>

namespace {

// PrepareExpression's code for a text with a character or name it does not know, or with more
// numbers than its table holds. A polynomial text is made of digits, points, x, signs, powers
// and parentheses only, so for it the code means too many numbers.
constexpr int kPrepareTableFull = 3;

bool AllYZero(const DataMatrix& data) {
    for (int i = 0; i < data.rows; ++i)
        if (data.Get(1, i) != 0.0)
            return false;
    return true;
}

bool AllXEqual(const DataMatrix& data) {
    for (int i = 1; i < data.rows; ++i)
        if (data.Get(0, i) != data.Get(0, 0))
            return false;
    return true;
}

bool AnyXRepeated(const DataMatrix& data) {
    for (int i = 0; i < data.rows; ++i)
        for (int j = i + 1; j < data.rows; ++j)
            if (data.Get(0, i) == data.Get(0, j))
                return true;
    return false;
}

// A fit takes every row of the trimmed table as a point, so each needs its x and its y: an
// empty cell is no 0 the student typed.
TableRun RefuseIncompletePoint(const DataMatrix& data) {
    for (int i = 0; i < data.rows; ++i) {
        const bool x = data.IsFilled(0, i);
        const bool y = data.IsFilled(1, i);
        if (x && y)
            continue;
        TableRun run = RefusedRun(!x && !y ? RefusalReason::EmptyRow
                                  : !x     ? RefusalReason::MissingX
                                           : RefusalReason::MissingY);
        run.reasonRow = i + 1;
        return run;
    }
    return {};
}

bool AllFinite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Makes the text the function: validated, parsed and simplified. A text the engine refuses
// keeps the old function and says why.
TableRun HandOverText(FitState& state, const std::string& text) {
    TableRun run;
    run.fitted = FittedText{text, 0};
    std::string prepared = text;
    run.fitted->prepareResult = PrepareExpression(prepared);
    if (run.fitted->prepareResult != 0) {
        run.reason = run.fitted->prepareResult == kPrepareTableFull ? RefusalReason::TooManyNumbers
                                                                    : RefusalReason::EngineRefused;
        return run;
    }
    ExprTree tree = ParseExpression(prepared);
    if (!tree) {
        run.reason = RefusalReason::EngineRefused;
        return run;
    }
    TakeFunction(state, std::move(tree));
    run.functionChanged = true;
    return run;
}

// A polynomial whose every coefficient is zero has the empty text; it is the function 0.
std::string TextOrZero(const std::string& text) {
    return text.empty() ? "0" : text;
}

TableRun Describe(TableRun run, std::vector<double> coefficients, bool withRSquared,
                  const DataMatrix& data) {
    if (!run.functionChanged)
        return run;
    FitSummary summary;
    if (withRSquared)
        summary.rSquared = CoefficientOfDetermination(data, coefficients);
    summary.coefficients = std::move(coefficients);
    run.summary = std::move(summary);
    return run;
}

TableRun LeastSquaresLine(FitState& state) {
    if (AllXEqual(state.m_data))
        return RefusedRun(RefusalReason::TooFewPoints);
    const auto line = LeastSquaresLine(state.m_data);
    const auto text = LeastSquaresLineText(state.m_data);
    if (!line || !text)
        return RefusedRun(RefusalReason::NotFinite);
    return Describe(HandOverText(state, *text), {line->a, line->b}, true, state.m_data);
}

TableRun PolynomialRegression(FitState& state) {
    const int degree = ClampDegree(state.m_degree, state.m_data.rows);
    std::vector<double> coefficients = RegressionCoefficients(state.m_data, degree);
    TableRun run;
    if (!AllFinite(coefficients)) {
        run.reason = RefusalReason::NotFinite;
    } else {
        const std::string text = PolynomialRegressionText(state.m_data, degree);
        run = Describe(HandOverText(state, TextOrZero(text)), std::move(coefficients), true,
                       state.m_data);
    }
    run.degreeUsed = degree;
    return run;
}

TableRun LagrangeInterpolation(FitState& state) {
    if (AnyXRepeated(state.m_data))
        return RefusedRun(RefusalReason::RepeatedX);
    const std::string text = LagrangeInterpolationText(state.m_data);
    if (text.empty() && !AllYZero(state.m_data))
        return RefusedRun(RefusalReason::NotFinite);
    std::vector<double> coefficients = LagrangeCoefficients(state.m_data);
    if (!AllFinite(coefficients))
        return RefusedRun(RefusalReason::NotFinite);
    return Describe(HandOverText(state, TextOrZero(text)), std::move(coefficients), false,
                    state.m_data);
}

TableRun RunOnTrimmedTable(FitState& state) {
    if (IsFittingMethod(state.m_method)) {
        if (TableRun refused = RefuseIncompletePoint(state.m_data); refused.Beeps())
            return refused;
    }
    switch (state.m_method) {
    case TableMethod::RewriteTable:
        return RewriteTable(state.m_data);
    case TableMethod::GaussElimination:
        return GaussElimination(state.m_data);
    case TableMethod::GaussJordan:
        return GaussJordan(state.m_data);
    case TableMethod::MatrixInverse:
        return MatrixInverse(state.m_data);
    case TableMethod::LeastSquaresLine:
        return LeastSquaresLine(state);
    case TableMethod::PolynomialRegression:
        return PolynomialRegression(state);
    case TableMethod::LagrangeInterpolation:
        return LagrangeInterpolation(state);
    }
    return {};
}

} // namespace

TableRun RunTableMethod(FitState& state) {
    if (state.m_lastFit && *state.m_lastFit != state.m_method)
        return RefusedRun(RefusalReason::FitLocked);
    state.m_data.Trim();
    if (state.m_data.cols == 0 || state.m_data.rows == 0)
        return {};
    TableRun run = RunOnTrimmedTable(state);
    // Set whether the fit took its text or refused.
    if (IsFittingMethod(state.m_method))
        state.m_lastFit = state.m_method;
    return run;
}

void TakeFunction(FitState& state, ExprTree tree) {
    state.m_expr.code = tree->code;
    state.m_expr.left = std::move(tree->left);
    state.m_expr.right = std::move(tree->right);
    SimplifyFully(state.m_expr);
    state.m_program = Program(state.m_expr);
}
