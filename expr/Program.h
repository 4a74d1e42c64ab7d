#pragma once
// A function compiled once into a flat list of operations over a value stack, for the many
// evaluations of a plot, a readout or a root-finding run. Numbers, pi, e and the constant
// table's entries are folded in, constant subtrees computed once, a constant operand and a
// small whole exponent carried by the operation itself. The value and the status of every
// evaluation are those EvaluateAt gives on the tree, bit for bit: the same real steps, and
// when a value leaves the real numbers the same evaluation in complex arithmetic on a copy of
// the tree. The constant table is read when compiling: compile again after a new text.

#include "expr/AngleUnit.h"
#include "expr/Evaluator.h"
#include "expr/ExprNode.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class Program {
  public:
    // Trees beyond this many operations stay on the tree walk (Compiled() is false).
    static constexpr std::size_t kMaxOperations = 1u << 18;

    // An empty program: every evaluation is undefined.
    Program() = default;
    // Sine, cosine and tangent read their angles in unit.
    explicit Program(const ExprNode& tree, AngleUnit unit = AngleUnit::Degrees);
    // Takes the tree instead of copying it, for callers that keep it only for the program.
    explicit Program(ExprTree tree, AngleUnit unit = AngleUnit::Degrees);
    // A copy runs the same code with the constants it folded in, whatever texts the constant
    // table has held since: a function kept aside stays the function it was.
    Program(const Program& other);
    Program& operator=(const Program& other);
    Program(Program&&) noexcept = default;
    Program& operator=(Program&&) noexcept = default;

    // EvaluateAt(tree, x, Unit()), value and EvalStatus.
    double Evaluate(double x) const;
    // Evaluate at each x; the statuses are those EvalStatus took, and EvalStatus ends as the
    // last point left it. values and statuses must be as long as xs.
    void EvaluateSweep(std::span<const double> xs, std::span<double> values,
                       std::span<EvalResult> statuses) const;

    bool Compiled() const { return !code_.empty(); }
    std::size_t Size() const { return code_.size(); }
    // The copy of the tree it was made from; null for an empty program.
    const ExprNode* Tree() const { return tree_.get(); }
    AngleUnit Unit() const { return unit_; }

    enum class Op : std::uint8_t {
        PushConst,
        PushX,
        Drop,
        Undefined,
        Add,
        Sub,
        Mul,
        Div,
        Pow,
        AddC, // top + c
        SubC,
        MulC,
        DivC,
        PowC,
        PowWhole, // top ^ n by repeated squaring, n from -8 to 8
        CAdd,     // c + top
        CSub,
        CMul,
        CDiv,
        CPow,
        Neg,
        Exp,
        Ln,
        Log,
        Sin,
        Cos,
        Tan,
        // x with a constant, pushed in one step: the terms of polynomials.
        XAddC,
        XSubC,
        XMulC,
        XCMul,
        XPowWhole,
    };
    struct Instruction {
        Op op;
        int n = 0;
        double c = 0;
    };

  private:
    void Compile(const ExprNode& tree);

    std::vector<Instruction> code_;
    int stackSize_ = 0;
    ExprTree tree_;
    mutable std::vector<double> bigStack_; // for programs deeper than the stack on the C stack
    AngleUnit unit_ = AngleUnit::Degrees;
};
