#pragma once
// The solver's function: the typed text checked, parsed and simplified into f, and f' derived
// and simplified for display. No Qt.

#include "expr/ExprNode.h"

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
    const ExprNode* F() const { return valid_ ? f_.get() : nullptr; }
    const ExprNode* Derivative() const { return valid_ ? derivative_.get() : nullptr; }
    // The derivative Newton-Raphson steps with (degrees taken into account); null when invalid.
    ExprTree NewtonDerivativeTree() const;

  private:
    ExprTree f_;
    ExprTree derivative_;
    bool valid_ = false;
};
