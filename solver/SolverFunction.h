#pragma once
// The solver's function: the typed text checked, parsed and simplified into f, and f' derived
// in the angle unit chosen and simplified. The f' shown and plotted is the one Newton-Raphson
// steps with. No Qt.

#include "expr/AngleUnit.h"
#include "expr/ExprNode.h"
#include "expr/Program.h"

#include <string>

class SolverFunction {
  public:
    enum class Change {
        Accepted,      // f and f' are new
        BecameInvalid, // a valid function's text was refused
        StillInvalid,  // refused again: nothing changes on screen
    };

    // Runs on every change of the text. A refused text keeps the last trees but marks them
    // invalid, so nothing plots or solves with them.
    Change Update(const std::string& text);
    // Sine, cosine and tangent read their angles in unit from now on: f and f' are compiled
    // again (f' derived again) when the function is valid; an invalid one stays invalid.
    void SetAngleUnit(AngleUnit unit);
    AngleUnit Unit() const { return unit_; }

    bool Valid() const { return valid_; }
    // Null while the function is invalid.
    const ExprNode* F() const { return valid_ ? fProgram_.Tree() : nullptr; }
    const ExprNode* Derivative() const { return valid_ ? derivativeProgram_.Tree() : nullptr; }
    // Both compiled in the unit when the text is accepted, for the plot, the readout and the
    // methods.
    const Program* FProgram() const { return valid_ ? &fProgram_ : nullptr; }
    const Program* DerivativeProgram() const { return valid_ ? &derivativeProgram_ : nullptr; }
    // The compiled derivative Newton-Raphson steps with: the f' shown; null when invalid.
    const Program* NewtonProgram() const { return DerivativeProgram(); }

  private:
    // f' of f in the present unit, both compiled.
    void Derive(ExprTree f);

    // Each keeps its tree, which the formula panel draws.
    Program fProgram_;
    Program derivativeProgram_;
    std::string text_; // the last text accepted
    AngleUnit unit_ = AngleUnit::Degrees;
    bool valid_ = false;
};
