#pragma once
// The curve-fitting window's state for its seven methods and their one entry point.

#include "expr/ExprNode.h"
#include "expr/Program.h"
#include "methods/DataMatrix.h"
#include "methods/TableMethod.h"
#include "methods/TableRun.h"

#include <optional>

// What the curve-fitting window keeps for its methods.
struct FitState {
    DataMatrix m_data;
    TableMethod m_method = TableMethod::GaussElimination;
    // The fitting method that ran, if any; once set, only that method runs.
    std::optional<TableMethod> m_lastFit;
    // The degree the regression is asked for (the window's degree field).
    int m_degree = 1;
    ExprNode m_expr;
    // m_expr compiled, for the plot and the readout.
    Program m_program{m_expr};
};

// Runs m_method on the trimmed table and returns what it did. The table is trimmed and, by a
// matrix method, rewritten; a fitting method records itself in m_lastFit and, when the engine
// takes its polynomial, makes it the function. m_degree is read, never written: the degree used
// comes back in the run. After a fitting method any other method only refuses; an empty table
// does nothing.
TableRun RunTableMethod(FitState& state);

// Makes a parsed tree the window's function: simplified and compiled.
void TakeFunction(FitState& state, ExprTree tree);
