#include "solver/SolverFunction.h"

#include "expr/Derivative.h"
#include "expr/Parser.h"
#include "expr/Prepare.h"
#include "expr/Simplifier.h"
#include "methods/RootFinding.h"

SolverFunction::Change SolverFunction::Update(const std::string& text) {
    std::string prepared = text;
    if (PrepareExpression(prepared) != 0) {
        if (!valid_)
            return Change::StillInvalid;
        valid_ = false;
        return Change::BecameInvalid;
    }
    ExprTree f = ParseExpression(prepared);
    SimplifyFully(*f);
    ExprTree derivative = Differentiate(*f);
    SimplifyFully(*derivative);
    fProgram_ = Program(std::move(f));
    derivativeProgram_ = Program(std::move(derivative));
    newtonProgram_.reset();
    valid_ = true;
    return Change::Accepted;
}

const Program* SolverFunction::NewtonProgram() {
    if (!valid_)
        return nullptr;
    if (!newtonProgram_)
        newtonProgram_.emplace(NewtonDerivative(*fProgram_.Tree()));
    return &*newtonProgram_;
}
