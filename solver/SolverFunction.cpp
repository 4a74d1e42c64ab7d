#include "solver/SolverFunction.h"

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
    Derive(std::move(f));
    text_ = text;
    valid_ = true;
    return Change::Accepted;
}

void SolverFunction::SetAngleUnit(AngleUnit unit) {
    if (unit == unit_)
        return;
    unit_ = unit;
    // From the text, as a keystroke would: preparing it empties the constant table, which a
    // derivative in degrees adds its 180s to. An invalid text's last trees are never shown, and
    // the next valid text is compiled anew.
    if (valid_)
        Update(text_);
}

void SolverFunction::Derive(ExprTree f) {
    ExprTree derivative = NewtonDerivative(*f, unit_);
    fProgram_ = Program(std::move(f), unit_);
    derivativeProgram_ = Program(std::move(derivative), unit_);
}
