#include "methods/FitMethods.h"

#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/PolynomialText.h"

namespace {

bool IsFittingMethod(int method) {
    return method >= METHOD_LEAST_SQUARES_LINE && method <= METHOD_LAGRANGE_INTERPOLATION;
}

} // namespace

void RunMethod(FitState& state, FitWindowOps& ops) {
    if (state.m_lastFit != state.m_method && state.m_lastFit > METHOD_MATRIX_INVERSE) {
        ops.Beep();
        return;
    }
    state.m_data.Trim();
    if (state.m_data.cols == 0 || state.m_data.rows == 0)
        return;
    switch (state.m_method) {
    case METHOD_REWRITE_TABLE:
        RewriteTable(state, ops);
        break;
    case METHOD_GAUSS_ELIMINATION:
        GaussElimination(state, ops);
        break;
    case METHOD_GAUSS_JORDAN:
        GaussJordan(state, ops);
        break;
    case METHOD_MATRIX_INVERSE:
        MatrixInverse(state, ops);
        break;
    case METHOD_LEAST_SQUARES_LINE:
        LeastSquaresLine(state, ops);
        break;
    case METHOD_POLYNOMIAL_REGRESSION:
        PolynomialRegression(state, ops);
        break;
    case METHOD_LAGRANGE_INTERPOLATION:
        LagrangeInterpolation(state, ops);
        break;
    default:
        return;
    }
    // Set whether the method succeeded or beeped.
    if (IsFittingMethod(state.m_method))
        state.m_lastFit = state.m_method;
}

void LeastSquaresLine(FitState& state, FitWindowOps& ops) {
    const auto text = LeastSquaresLineText(state.m_data);
    if (!text) {
        ops.Beep();
        return;
    }
    HandOverText(state, ops, *text);
}

void PolynomialRegression(FitState& state, FitWindowOps& ops) {
    ops.ExchangeData(true);
    state.m_degree = ClampDegree(state.m_degree, state.m_data.rows);
    ops.ExchangeData(false);
    HandOverText(state, ops, PolynomialRegressionText(state.m_data, state.m_degree));
}

void LagrangeInterpolation(FitState& state, FitWindowOps& ops) {
    HandOverText(state, ops, LagrangeInterpolationText(state.m_data));
}

bool HandOverText(FitState& state, FitWindowOps& ops, const std::string& text) {
    std::string prepared = text;
    if (PrepareExpression(prepared) != 0) {
        ops.Beep();
        return false;
    }
    ExprTree tree = ParseExpression(prepared);
    if (!tree) {
        ops.Beep();
        return false;
    }
    TakeFunction(state, std::move(tree));
    ops.RedrawPlot();
    return true;
}

void TakeFunction(FitState& state, ExprTree tree) {
    state.m_expr.code = tree->code;
    state.m_expr.left = std::move(tree->left);
    state.m_expr.right = std::move(tree->right);
    SimplifyFully(state.m_expr);
    state.m_program = Program(state.m_expr);
}
