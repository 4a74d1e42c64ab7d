// The entry point of the seven table methods, and methods 5 to 7: a polynomial through or near
// the points (x in column 0, y in column 1) handed over to the engine as the window's function.
#include "methods/FitMethods.h"

#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/MatrixMethods.h"
#include "methods/PolynomialText.h"

namespace {

// Makes the text the function: validated, parsed and simplified. A text the engine refuses
// beeps and keeps the old function.
TableRun HandOverText(FitState& state, const std::string& text) {
    TableRun run;
    run.fitted = FittedText{text, 0};
    std::string prepared = text;
    run.fitted->prepareResult = PrepareExpression(prepared);
    if (run.fitted->prepareResult != 0) {
        run.beep = true;
        return run;
    }
    ExprTree tree = ParseExpression(prepared);
    if (!tree) {
        run.beep = true;
        return run;
    }
    TakeFunction(state, std::move(tree));
    run.functionChanged = true;
    return run;
}

TableRun LeastSquaresLine(FitState& state) {
    const auto text = LeastSquaresLineText(state.m_data);
    if (!text)
        return RefusedRun();
    return HandOverText(state, *text);
}

TableRun PolynomialRegression(FitState& state) {
    const int degree = ClampDegree(state.m_degree, state.m_data.rows);
    TableRun run = HandOverText(state, PolynomialRegressionText(state.m_data, degree));
    run.degreeUsed = degree;
    return run;
}

TableRun LagrangeInterpolation(FitState& state) {
    return HandOverText(state, LagrangeInterpolationText(state.m_data));
}

TableRun RunOnTrimmedTable(FitState& state) {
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
        return RefusedRun();
    state.m_data.Trim();
    if (state.m_data.cols == 0 || state.m_data.rows == 0)
        return {};
    TableRun run = RunOnTrimmedTable(state);
    // Set whether the fit took its text or beeped.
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
