// SPDX-License-Identifier: GPL-3.0-or-later
// A formula read once and evaluated many times. Reading a text does not
// depend on any value, so its steps can be written down in the order in
// which the reader would take them and replayed for each X: every value,
// status code, store into P, read of P and Q and random draw comes out
// exactly as EvalFormula gives it. To keep the steps few, loads are folded
// into the operators that take them, and a call of a function of its
// argument alone answers a repeated argument from its last call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnosis.h"

namespace fktint {

namespace detail {

struct FunctionEntry;

// Where an operator's right operand comes from: the stack, or the load the
// reader made just before the operator, folded into its step.
enum class Operand : std::uint8_t { Stack, Constant, X, P, Q };

inline constexpr int OperandKinds = 5;

enum class StepCode : std::uint8_t {
    Constant,  // push value
    VarX,
    ParamP,    // read at this moment
    ParamQ,
    ParamR,
    Error,     // CalcError := code
    Negate,
    Floor,     // the bracket [ ]
    Abs,       // the bracket | |
    Call,      // function on the topmost value
    RememberedCall,  // Call of an argument-only function, with its memo
    Square,    // "^ 2" on the topmost value
    SquareOfX,  // push X^2
    SquareOfP,  // push P^2, P read at this moment
    XTimesX,    // push X*X
    PTimesP,    // push P*P
    PowerConstant,  // "^ value" on the topmost value
    // Binary operators, each followed by its folded forms in Operand order.
    Apply,  // any operator op
    ApplyConstant,
    ApplyX,
    ApplyP,
    ApplyQ,
    Add,
    AddConstant,
    AddX,
    AddP,
    AddQ,
    Subtract,
    SubtractConstant,
    SubtractX,
    SubtractP,
    SubtractQ,
    Multiply,
    MultiplyConstant,
    MultiplyX,
    MultiplyP,
    MultiplyQ,
    Divide,
    DivideConstant,
    DivideX,
    DivideP,
    DivideQ,
    // - and / with a constant, X or Q on the left, the topmost value right.
    ConstantMinus,
    XMinus,
    QMinus,
    ConstantOver,
    XOver,
    QOver,
    Dropped,  // only while compiling: a load folded into a later operator
};

// A group's folded form is its first code plus the Operand.
static_assert(static_cast<int>(StepCode::ApplyQ) - static_cast<int>(StepCode::Apply) == OperandKinds - 1);
static_assert(static_cast<int>(StepCode::Add) - static_cast<int>(StepCode::Apply) == OperandKinds);
static_assert(static_cast<int>(StepCode::Subtract) - static_cast<int>(StepCode::Add) == OperandKinds);
static_assert(static_cast<int>(StepCode::Multiply) - static_cast<int>(StepCode::Subtract) == OperandKinds);
static_assert(static_cast<int>(StepCode::Divide) - static_cast<int>(StepCode::Multiply) == OperandKinds);
static_assert(static_cast<int>(StepCode::DivideQ) - static_cast<int>(StepCode::Divide) == OperandKinds - 1);

struct Step {
    StepCode code = StepCode::Constant;
    unsigned char op = 0;     // Apply: the operator; Error: the code
    std::uint16_t memo = 0;   // RememberedCall: its place among the memos
    int depth = 0;            // Call: the nesting of its argument
    double value = 0.0;       // Constant, folded constant operand, PowerConstant
    const FunctionEntry* function = nullptr;  // Call
};

// The last call of a RememberedCall step: the argument by its bits, the
// value, and the status it left (NoStatusWrite if it wrote none).
struct CallMemo {
    static constexpr CalcStatus NoStatusWrite{255};

    bool valid = false;
    std::uint64_t argument = 0;
    double value = 0.0;
    CalcStatus status = NoStatusWrite;
};

}  // namespace detail

class CompiledFormula {
public:
    CompiledFormula() = default;

    std::size_t StepCount() const { return steps_.size(); }

private:
    friend CompiledFormula Compile(std::string_view text);
    friend double Evaluate(const CompiledFormula& formula, double x);
    friend const ReadingReport& Reading(const CompiledFormula& formula);

    std::vector<detail::Step> steps_;  // none for the empty text: 0 with status 1
    std::size_t stackSize_ = 0;
    // A sampling walks down a column with X fixed, so a function of X alone
    // meets the same argument again and again. Not part of the value.
    mutable std::vector<detail::CallMemo> memos_;
    // How far the text was read; from the same reading as the steps.
    ReadingReport reading_{.firstError = Cause::EmptyText, .errorAt = {}};
};

// Normalises and reads text once. Writes no program-wide state.
CompiledFormula Compile(std::string_view text);

// What EvalFormula(text, x) gives for the compiled text, with the same
// effects on CalcError, ParamP and the random generator.
double Evaluate(const CompiledFormula& formula, double x);

}  // namespace fktint
