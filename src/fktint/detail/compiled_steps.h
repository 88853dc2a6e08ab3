// SPDX-License-Identifier: GPL-3.0-or-later
// How a compiled formula writes down its steps, and the memo of a call that
// is answered from its last argument. Only compiled.cpp reads these.
#pragma once

#include <cstdint>

#include "LastCall.h"
#include "fktint.h"

namespace fktint::detail {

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
    unsigned char op = 0;     // Apply: the operator; Error: the CalcStatus it writes
    std::uint16_t memo = 0;   // RememberedCall: its place among the memos
    int depth = 0;            // Call: the nesting of its argument
    double value = 0.0;       // Constant, folded constant operand, PowerConstant
    const FunctionEntry* function = nullptr;  // Call
};

// What a call gave and the status it left: NoStatusWrite if it wrote none.
struct CallOutcome {
    static constexpr CalcStatus NoStatusWrite{255};

    double value = 0.0;
    CalcStatus status = NoStatusWrite;
};

// The last call of a RememberedCall step, by its argument's bits.
struct CallMemo {
    sonderfunktionen::TLastCall<CallOutcome> last;
};

}  // namespace fktint::detail
