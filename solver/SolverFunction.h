#pragma once
// The solver's function: the typed text checked, parsed and simplified into f, and f' derived
// and simplified for display. No Qt.

#include "expr/ExprNode.h"
#include "expr/Program.h"

#include <optional>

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

    bool Valid() const { return valid_; }
    // Null while the function is invalid.
    const ExprNode* F() const { return valid_ ? fProgram_.Tree() : nullptr; }
    const ExprNode* Derivative() const { return valid_ ? derivativeProgram_.Tree() : nullptr; }
    // Both compiled when the text is accepted, for the plot, the readout and the methods.
    const Program* FProgram() const { return valid_ ? &fProgram_ : nullptr; }
    const Program* DerivativeProgram() const { return valid_ ? &derivativeProgram_ : nullptr; }
    // The compiled derivative Newton-Raphson steps with (degrees taken into account), made at
    // its first use after each accepted text; null when invalid.
    const Program* NewtonProgram();

  private:
    // Each keeps its tree, which the formula panel draws.
    Program fProgram_;
    Program derivativeProgram_;
    std::optional<Program> newtonProgram_;
    bool valid_ = false;
};
