#include "solver/SolverFunction.h"

#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "solver/RootFinding.h"

SolverFunction::Change SolverFunction::Update(const std::string& text) {
    std::string prepared = text;
    if (PrepareExpression(prepared) != 0) {
        if (!valid_)
            return Change::StillInvalid;
        valid_ = false;
        return Change::BecameInvalid;
    }
    f_ = ParseExpression(prepared);
    SimplifyFully(*f_);
    derivative_ = Differentiate(*f_);
    SimplifyFully(*derivative_);
    valid_ = true;
    return Change::Accepted;
}

ExprTree SolverFunction::NewtonDerivativeTree() const {
    if (!valid_)
        return nullptr;
    return NewtonDerivative(*f_);
}
