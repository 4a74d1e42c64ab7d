/*
 * Turns an expression tree into linear stack code and runs that code for given values of x.
 * Compile walks the tree in post-order, so operands are on the stack before their operation, and
 * merges constants into the code as it goes. Evaluate then hands the code to Run, which reports
 * failure through the shared EvalStatus and not through its return value. When a real step has no
 * real result, Evaluate starts over on the stored tree in complex arithmetic. A program that has a
 * tree but no code is evaluated by the tree walk instead.
 */
#include "expr/Program.h"

#include "expr/ConstantTable.h"
#include "expr/Evaluator.h"
#include "expr/RealArithmetic.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace RealArithmetic;

namespace {

using Op = Program::Op;
using Instruction = Program::Instruction;

// Programs up to this deep keep their stack on the C stack.
constexpr int kLocalStack = 64;
// A constant left operand is folded into its operation only when the right operand's code is
// this short, because taking the constant out moves that code.
constexpr std::size_t kMaxFoldedShift = 32;

// How many operands an operation takes from the stack: two, one or none. A node may have more or
// fewer children than its kind needs; Compile drops the surplus values and pushes 0 for what is
// missing.
enum class Kind { Binary, Unary, Leaf };

Kind KindOf(const ExprNode& node) {
    switch (node.code) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
        return Kind::Binary;
    case 'l':
    case 'n':
    case 's':
    case 'c':
    case 't':
    case 'g':
        return Kind::Unary;
    // The same code is the exponential function when it has an argument and the number e when it
    // has none.
    case 'e':
        return node.left ? Kind::Unary : Kind::Leaf;
    default:
        return Kind::Leaf;
    }
}

// The operation of a binary code on the two values on the stack; with a constant right operand;
// with a constant left operand.
Op BinaryOp(char code) {
    switch (code) {
    case '+':
        return Op::Add;
    case '-':
        return Op::Sub;
    case '*':
        return Op::Mul;
    case '/':
        return Op::Div;
    // Stands for '^', the one remaining code that KindOf calls binary. A new binary code needs its
    // own case in KindOf and in the operation switches, or it would compile as a power.
    default:
        return Op::Pow;
    }
}
Op RightConstantOp(char code) {
    switch (code) {
    case '+':
        return Op::AddC;
    case '-':
        return Op::SubC;
    case '*':
        return Op::MulC;
    case '/':
        return Op::DivC;
    default:
        return Op::PowC;
    }
}
Op LeftConstantOp(char code) {
    switch (code) {
    case '+':
        return Op::CAdd;
    case '-':
        return Op::CSub;
    case '*':
        return Op::CMul;
    case '/':
        return Op::CDiv;
    default:
        return Op::CPow;
    }
}
// x with a constant right operand in one step; PushX where there is none.
Op XRightConstantOp(char code) {
    switch (code) {
    case '+':
        return Op::XAddC;
    case '-':
        return Op::XSubC;
    case '*':
        return Op::XMulC;
    // PushX serves as a "no such operation" mark here: a quotient such as x/4 stays PushX followed
    // by DivC 4.
    default:
        return Op::PushX;
    }
}

Op UnaryOp(char code) {
    switch (code) {
    case 'e':
        return Op::Exp;
    case 'l':
        return Op::Log;
    case 'n':
        return Op::Ln;
    case 's':
        return Op::Sin;
    case 'c':
        return Op::Cos;
    case 't':
        return Op::Tan;
    default:
        return Op::Neg;
    }
}

// The value of a leaf that is a number, as the tree walk reads it.
double LeafValue(char code) {
    if (code == 'p')
        return kPi;
    if (code == 'e')
        return kEuler;
    if (code >= '0' && code <= '9')
        return code - '0';
    if (ConstantTableData::IsEntryCode(code))
        return ConstantTable.values[ConstantTableData::IndexOf(code)];
    return 0; // the empty operand
}

// Net change in the number of stacked values. It must agree with what Run does for the same
// operation, because Compile sizes the stack from these numbers and Run checks no bounds.
int StackEffect(Op op) {
    switch (op) {
    case Op::PushConst:
    case Op::PushX:
    case Op::XAddC:
    case Op::XSubC:
    case Op::XMulC:
    case Op::XCMul:
    case Op::XPowWhole:
        return 1;
    case Op::Drop:
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
    case Op::Pow:
        return -1;
    default:
        return 0;
    }
}

// Leaves Run at the first failure, so that no later step can replace the status that Evaluate acts
// on.
#define QUENTAR_FAIL_IF_NOT_OK                                                                     \
    if (EvalStatus != EvalResult::Ok)                                                              \
    return 0

// The real steps of EvaluateAt's tree walk, in the walk's order.
// angle: one unit of angle in radians (RadiansPerUnit).
double Run(const Instruction* code, std::size_t size, double x, double* stack, double angle) {
    double* top = stack; // one past the top value
    for (const Instruction* in = code; in != code + size; ++in) {
        switch (in->op) {
        case Op::PushConst:
            *top++ = in->c;
            break;
        case Op::PushX:
            *top++ = x;
            break;
        case Op::Drop:
            --top;
            break;
        case Op::Undefined:
            EvalStatus = EvalResult::Undefined;
            return 0;
        case Op::Add:
            // After the pop, top[0] is the right operand and top[-1] the left one, which the
            // result overwrites. With 7 and 3 stacked, Sub stores 7 - 3 = 4 in the place of the 7.
            --top;
            top[-1] = top[-1] + top[0];
            break;
        case Op::Sub:
            --top;
            top[-1] = top[-1] - top[0];
            break;
        case Op::Mul:
            --top;
            top[-1] = top[-1] * top[0];
            break;
        case Op::Div:
            --top;
            // Tested before dividing, since floating-point division would give an infinity or NaN
            // without touching EvalStatus. Negative zero compares equal to 0 and is caught too.
            if (top[0] == 0) {
                EvalStatus = EvalResult::Undefined;
                return 0;
            }
            top[-1] = top[-1] / top[0];
            break;
        case Op::Pow:
            --top;
            top[-1] = RealPower(top[-1], top[0]);
            QUENTAR_FAIL_IF_NOT_OK;
            break;
        case Op::AddC:
            top[-1] = top[-1] + in->c;
            break;
        case Op::SubC:
            top[-1] = top[-1] - in->c;
            break;
        case Op::MulC:
            top[-1] = top[-1] * in->c;
            break;
        case Op::DivC:
            if (in->c == 0) {
                EvalStatus = EvalResult::Undefined;
                return 0;
            }
            top[-1] = top[-1] / in->c;
            break;
        case Op::PowC:
            top[-1] = RealPower(top[-1], in->c);
            QUENTAR_FAIL_IF_NOT_OK;
            break;
        case Op::PowWhole:
            // PowerBySquaring needs n >= 0, so a negative exponent goes through the reciprocal: 4
            // with n = -2 gives 1 / 16 = 0.0625. It never sets EvalStatus, so there is nothing to
            // check afterwards.
            top[-1] = in->n < 0 ? 1.0 / PowerBySquaring(top[-1], -in->n)
                                : PowerBySquaring(top[-1], in->n);
            break;
        case Op::CAdd:
            top[-1] = in->c + top[-1];
            break;
        case Op::CSub:
            top[-1] = in->c - top[-1];
            break;
        case Op::CMul:
            top[-1] = in->c * top[-1];
            break;
        case Op::CDiv:
            if (top[-1] == 0) {
                EvalStatus = EvalResult::Undefined;
                return 0;
            }
            top[-1] = in->c / top[-1];
            break;
        case Op::CPow:
            top[-1] = RealPower(in->c, top[-1]);
            QUENTAR_FAIL_IF_NOT_OK;
            break;
        case Op::Neg:
            top[-1] = -top[-1];
            break;
        case Op::Exp:
            top[-1] = std::exp(top[-1]);
            break;
        case Op::Ln:
            top[-1] = RealLn(top[-1]);
            QUENTAR_FAIL_IF_NOT_OK;
            break;
        case Op::Log:
            top[-1] = RealLn(top[-1]) * kLog10E;
            QUENTAR_FAIL_IF_NOT_OK;
            break;
        case Op::Sin:
            top[-1] = std::sin(top[-1] * angle);
            break;
        case Op::Cos:
            top[-1] = std::cos(top[-1] * angle);
            break;
        case Op::Tan:
            // A quotient and not std::tan, whose last bits may differ. The cosine of 90 degrees
            // rounds to a tiny nonzero number, so the result there is huge but finite.
            top[-1] = std::sin(top[-1] * angle) / std::cos(top[-1] * angle);
            break;
        case Op::XAddC:
            *top++ = x + in->c;
            break;
        case Op::XSubC:
            *top++ = x - in->c;
            break;
        case Op::XMulC:
            *top++ = x * in->c;
            break;
        case Op::XCMul:
            *top++ = in->c * x;
            break;
        case Op::XPowWhole:
            *top++ = in->n < 0 ? 1.0 / PowerBySquaring(x, -in->n) : PowerBySquaring(x, in->n);
            break;
        }
    }
    // Code from Compile that runs to its end leaves exactly one value. Empty code must not get
    // here, as top[-1] would lie before the stack.
    return top[-1];
}

#undef QUENTAR_FAIL_IF_NOT_OK

// The value of a short constant piece of code, when the real steps give one.
bool FoldConstant(std::initializer_list<Instruction> code, double angle, double& value) {
    // Compiling must not disturb the status of the last evaluation, so it is put back below.
    // Starting from Ok matters as well: Run's checks would take an old failure for a new one.
    const EvalResult saved = EvalStatus;
    EvalStatus = EvalResult::Ok;
    // Enough for the longest piece folded here, two constants and a binary operation.
    double stack[2];
    value = Run(code.begin(), code.size(), 0, stack, angle);
    const bool ok = EvalStatus == EvalResult::Ok;
    EvalStatus = saved;
    return ok;
}

// True when the range [from, to) is a single PushConst. The length is tested first, so an empty
// range reads no element.
bool IsConstant(const std::vector<Instruction>& code, std::size_t from, std::size_t to) {
    return to - from == 1 && code[from].op == Op::PushConst;
}

// -3 and 8 pass; 0.5 and 9 do not. NaN fails the comparisons, so whatever passes can be cast to
// int.
bool IsSmallWhole(double c) {
    return c >= -kMaxWholeExponent && c <= kMaxWholeExponent && c == std::trunc(c);
}

} // namespace

// Compile reads unit_ to fold angles, so it runs in the body, after the members are set.
Program::Program(const ExprNode& tree, AngleUnit unit) : tree_(CopyTree(tree)), unit_(unit) {
    Compile(*tree_);
}

Program::Program(ExprTree tree, AngleUnit unit) : tree_(std::move(tree)), unit_(unit) {
    if (tree_)
        Compile(*tree_);
}

// Copies the finished code and does not compile again, which would read the constant table as it
// stands now.
Program::Program(const Program& other)
    : code_(other.code_), stackSize_(other.stackSize_),
      tree_(other.tree_ ? CopyTree(*other.tree_) : nullptr), bigStack_(other.bigStack_),
      unit_(other.unit_) {}

// The copy is completed before anything here is replaced, so an exception while copying leaves
// this program as it was.
Program& Program::operator=(const Program& other) {
    if (this != &other)
        *this = Program(other);
    return *this;
}

// The finished code of a subtree is one contiguous range that leaves one value, which lets a
// parent recognise constant operands by their ranges. For 2*x+3, the product's PushConst 2 and
// PushX become XCMul 2, and the sum adds AddC 3; at x = 5 that gives 10, then 13.
void Program::Compile(const ExprNode& tree) {
    // One pending node. Stage 0 has visited no child, 1 has finished the left one, 2 has gone on
    // to the right one. start and rightStart are the indexes in code_ where the node's own code
    // and its right operand begin.
    struct Frame {
        const ExprNode* node;
        int stage;
        std::size_t start;
        std::size_t rightStart;
    };
    // A typed function makes a few dozen operations and a shallow walk: one allocation each.
    std::vector<Frame> frames;
    frames.reserve(32);
    frames.push_back({&tree, 0, 0, 0});
    code_.reserve(64);
    auto emit = [this](Op op, double c = 0, int n = 0) { code_.push_back({op, n, c}); };
    const double angle = RadiansPerUnit(unit_);

    while (!frames.empty()) {
        if (code_.size() > kMaxOperations) {
            code_.clear(); // too large: the tree walk evaluates it
            return;
        }
        // Pushing a child may reallocate frames and leave this reference dangling, so both pushes
        // below are followed at once by continue.
        Frame& frame = frames.back();
        const ExprNode& node = *frame.node;
        const Kind kind = KindOf(node);
        if (frame.stage == 0) {
            frame.start = code_.size();
            frame.stage = 1;
            if (node.left) {
                frames.push_back({node.left.get(), 0, 0, 0});
                continue;
            }
            if (kind != Kind::Leaf)
                emit(Op::PushConst); // a missing operand counts as 0
        }
        if (frame.stage == 1) {
            if (kind == Kind::Leaf && node.left)
                emit(Op::Drop); // evaluated for its failures only
            // Taken only now, because folding inside the left subtree can shorten its code.
            frame.rightStart = code_.size();
            frame.stage = 2;
            if (node.right) {
                frames.push_back({node.right.get(), 0, 0, 0});
                continue;
            }
        }
        // A right child that the operation does not use is still run, for its failures, and its
        // value removed. The left value is then on top again for a unary operation.
        if (node.right && kind != Kind::Binary)
            emit(Op::Drop);
        if (!node.right && kind == Kind::Binary)
            emit(Op::PushConst);

        // end is taken after the padding and drops but before the node's own operation, so
        // [rightStart, end) is exactly the right operand of a binary node.
        const std::size_t start = frame.start, rightStart = frame.rightStart, end = code_.size();
        switch (kind) {
        case Kind::Leaf:
            // 'f' pushes nothing: Run stops there, so the code behind it is not reached and its
            // stack depth does not matter.
            if (node.code == 'x')
                emit(Op::PushX);
            else if (node.code == 'f')
                emit(Op::Undefined);
            else
                emit(Op::PushConst, LeafValue(node.code));
            break;
        case Kind::Unary: {
            const Op op = UnaryOp(node.code);
            double value;
            // Sines, cosines and tangents of constants are folded with this program's angle unit.
            // If the step fails, as ln(-1) does in real numbers, the operation is emitted after
            // its constant and the failure shows up at evaluation.
            if (end - start == 1 && code_[start].op == Op::PushConst &&
                FoldConstant({code_[start], {op}}, angle, value)) {
                code_[start] = {Op::PushConst, 0, value};
                break;
            }
            emit(op);
            break;
        }
        case Kind::Binary: {
            const bool leftConstant = IsConstant(code_, start, rightStart);
            const bool rightConstant = IsConstant(code_, rightStart, end);
            double value;
            // When both sides are constant but the step fails, as in 1/0, the next branch takes
            // over and emits PushConst 1, DivC 0, which reports Undefined when run.
            if (leftConstant && rightConstant &&
                FoldConstant({code_[start], code_[rightStart], {BinaryOp(node.code)}}, angle,
                             value)) {
                code_.resize(start);
                emit(Op::PushConst, value);
            } else if (rightConstant) {
                const double c = code_.back().c;
                code_.pop_back();
                const bool power = node.code == '^' && IsSmallWhole(c);
                const int n = power ? static_cast<int>(c) : 0;
                const Op fused = power ? Op::XPowWhole : XRightConstantOp(node.code);
                // end still counts the constant just removed, so a length of 2 means PushX and
                // that constant. x+3 thus shrinks from two instructions to XAddC 3.
                const bool ofX = end - start == 2 && code_[start].op == Op::PushX;
                if (ofX && fused != Op::PushX) {
                    code_.back() = {fused, n, c};
                } else {
                    const Op op = power ? Op::PowWhole : RightConstantOp(node.code);
                    emit(op, c, n);
                }
            } else if (leftConstant && end - rightStart <= kMaxFoldedShift) {
                const double c = code_[start].c;
                // Moves the right operand's code down by one. The indexes held by outer frames are
                // at or before start, so they stay valid. Pushing a constant cannot fail, so
                // taking it out does not change which failure comes first.
                code_.erase(code_.begin() + static_cast<std::ptrdiff_t>(start));
                // Of the operations with a constant on the left, only the product has a one-step
                // form for x; 3-x becomes PushX, CSub 3.
                if (node.code == '*' && code_.size() - start == 1 && code_[start].op == Op::PushX)
                    code_[start] = {Op::XCMul, 0, c};
                else
                    emit(LeftConstantOp(node.code), c);
            } else {
                emit(BinaryOp(node.code));
            }
            break;
        }
        }
        frames.pop_back();
    }

    // The deepest point of the code is the stack size Run needs. (x+1)*(x+2) compiles to XAddC,
    // XAddC, Mul with depths 1, 2, 1, so it needs 2 slots.
    int depth = 0;
    for (const Instruction& in : code_) {
        depth += StackEffect(in.op);
        if (depth > stackSize_)
            stackSize_ = depth;
    }
    // The limit must match the choice made in Evaluate: 64 values still fit the local array, 65
    // need this one.
    if (stackSize_ > kLocalStack)
        bigStack_.resize(static_cast<std::size_t>(stackSize_));
}

double Program::Evaluate(double x) const {
    // Run only ever sets failures, so the status has to start from Ok.
    EvalStatus = EvalResult::Ok;
    if (!tree_) {
        EvalStatus = EvalResult::Undefined;
        return 0;
    }
    if (code_.empty())
        return EvaluateAt(*tree_, x, unit_);
    double local[kLocalStack];
    // bigStack_ belongs to the object and is overwritten by each run, so two threads must not
    // evaluate the same deep program at once.
    double* stack = stackSize_ <= kLocalStack ? local : bigStack_.data();
    const double value = ::Run(code_.data(), code_.size(), x, stack, RadiansPerUnit(unit_));
    if (EvalStatus == EvalResult::Ok)
        return OneNaN(value);
    // Other failures are final: the value is 0 and the status tells why.
    if (EvalStatus != EvalResult::NeedsComplex)
        return 0;
    // The partial real result is discarded and the whole tree evaluated again at x, which also
    // settles the final status.
    return EvaluateComplexPath(*tree_, x, unit_);
}

void Program::EvaluateSweep(std::span<const double> xs, std::span<double> values,
                            std::span<EvalResult> statuses) const {
    // The shortest span sets the number of points; elements beyond it are left untouched, and with
    // no points EvalStatus keeps its earlier value.
    const std::size_t n = std::min({xs.size(), values.size(), statuses.size()});
    for (std::size_t i = 0; i < n; ++i) {
        values[i] = Evaluate(xs[i]);
        // Has to be read before the next point, whose evaluation resets it.
        statuses[i] = EvalStatus;
    }
}
