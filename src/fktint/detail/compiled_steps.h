// SPDX-License-Identifier: GPL-3.0-or-later
// How a compiled formula writes down its steps: the step codes with one row
// of facts each, the step itself, and the memo of a call that is answered
// from its last argument. The recorder (compiled_record.cpp), the point
// runner (compiled_point.h, compiled_point.cpp) and the column runner
// (compiled_column.cpp) read these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "LastCall.h"
#include "fktint.h"
#include "functions.h"

namespace fktint::detail {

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

inline constexpr std::size_t StepCodeCount = static_cast<std::size_t>(StepCode::Dropped) + 1;

// A group's folded form is its first code plus the Operand.
constexpr StepCode Folded(StepCode group, Operand right) {
    return static_cast<StepCode>(static_cast<int>(group) + static_cast<int>(right));
}
static_assert(Folded(StepCode::Apply, Operand::Q) == StepCode::ApplyQ);
static_assert(Folded(StepCode::Apply, Operand::Stack) == StepCode::Apply);
static_assert(static_cast<int>(StepCode::Add) - static_cast<int>(StepCode::Apply) == OperandKinds);
static_assert(static_cast<int>(StepCode::Subtract) - static_cast<int>(StepCode::Add) == OperandKinds);
static_assert(static_cast<int>(StepCode::Multiply) - static_cast<int>(StepCode::Subtract) == OperandKinds);
static_assert(static_cast<int>(StepCode::Divide) - static_cast<int>(StepCode::Multiply) == OperandKinds);
static_assert(Folded(StepCode::Divide, Operand::Q) == StepCode::DivideQ);

// Whether a step reads something beyond its operands.
enum class Uses : std::uint8_t {
    No,
    Yes,
    ByOperator,  // as its operator does (see ReadsStatus of an operator)
    ByFunction,  // as its function does
};

// The facts about one step code that every switch over the codes shares.
struct StepTraits {
    StepCode code;    // the row's own code: the table is in code order
    int takes;        // values it takes from the stack
    int leaves;       // values it leaves there
    Operand load;     // for a plain load: what it pushes; else Stack
    Uses status;      // CalcError as earlier steps left it
    Uses p;           // P, read at the moment of the step
    Uses q;           // Q, read at the moment of the step
};

// clang-format off
inline constexpr std::array<StepTraits, StepCodeCount> StepTable = [] {
    constexpr Uses No = Uses::No;
    constexpr Uses Yes = Uses::Yes;
    constexpr Uses ByOperator = Uses::ByOperator;
    constexpr Uses ByFunction = Uses::ByFunction;
    return std::array<StepTraits, StepCodeCount>{{
        // code                      takes leaves load               status       P           Q
        {StepCode::Constant,         0, 1, Operand::Constant, No,         No,         No},
        {StepCode::VarX,             0, 1, Operand::X,        No,         No,         No},
        {StepCode::ParamP,           0, 1, Operand::P,        No,         Yes,        No},
        {StepCode::ParamQ,           0, 1, Operand::Q,        No,         No,         Yes},
        {StepCode::ParamR,           0, 1, Operand::Stack,    No,         No,         No},
        {StepCode::Error,            0, 0, Operand::Stack,    No,         No,         No},
        {StepCode::Negate,           1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::Floor,            1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::Abs,              1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::Call,             1, 1, Operand::Stack,    ByFunction, ByFunction, ByFunction},
        {StepCode::RememberedCall,   1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::Square,           1, 1, Operand::Stack,    Yes,        No,         No},
        {StepCode::SquareOfX,        0, 1, Operand::Stack,    Yes,        No,         No},
        {StepCode::SquareOfP,        0, 1, Operand::Stack,    Yes,        Yes,        No},
        {StepCode::XTimesX,          0, 1, Operand::Stack,    No,         No,         No},
        {StepCode::PTimesP,          0, 1, Operand::Stack,    No,         Yes,        No},
        {StepCode::PowerConstant,    1, 1, Operand::Stack,    Yes,        No,         No},
        {StepCode::Apply,            2, 1, Operand::Stack,    ByOperator, No,         No},
        {StepCode::ApplyConstant,    1, 1, Operand::Stack,    ByOperator, No,         No},
        {StepCode::ApplyX,           1, 1, Operand::Stack,    ByOperator, No,         No},
        {StepCode::ApplyP,           1, 1, Operand::Stack,    ByOperator, Yes,        No},
        {StepCode::ApplyQ,           1, 1, Operand::Stack,    ByOperator, No,         Yes},
        {StepCode::Add,              2, 1, Operand::Stack,    No,         No,         No},
        {StepCode::AddConstant,      1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::AddX,             1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::AddP,             1, 1, Operand::Stack,    No,         Yes,        No},
        {StepCode::AddQ,             1, 1, Operand::Stack,    No,         No,         Yes},
        {StepCode::Subtract,         2, 1, Operand::Stack,    No,         No,         No},
        {StepCode::SubtractConstant, 1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::SubtractX,        1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::SubtractP,        1, 1, Operand::Stack,    No,         Yes,        No},
        {StepCode::SubtractQ,        1, 1, Operand::Stack,    No,         No,         Yes},
        {StepCode::Multiply,         2, 1, Operand::Stack,    No,         No,         No},
        {StepCode::MultiplyConstant, 1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::MultiplyX,        1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::MultiplyP,        1, 1, Operand::Stack,    No,         Yes,        No},
        {StepCode::MultiplyQ,        1, 1, Operand::Stack,    No,         No,         Yes},
        {StepCode::Divide,           2, 1, Operand::Stack,    No,         No,         No},
        {StepCode::DivideConstant,   1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::DivideX,          1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::DivideP,          1, 1, Operand::Stack,    No,         Yes,        No},
        {StepCode::DivideQ,          1, 1, Operand::Stack,    No,         No,         Yes},
        {StepCode::ConstantMinus,    1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::XMinus,           1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::QMinus,           1, 1, Operand::Stack,    No,         No,         Yes},
        {StepCode::ConstantOver,     1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::XOver,            1, 1, Operand::Stack,    No,         No,         No},
        {StepCode::QOver,            1, 1, Operand::Stack,    No,         No,         Yes},
        {StepCode::Dropped,          0, 0, Operand::Stack,    No,         No,         No},
    }};
}();
// clang-format on

constexpr bool StepTableInCodeOrder() {
    for (std::size_t i = 0; i < StepTable.size(); ++i)
        if (static_cast<std::size_t>(StepTable[i].code) != i) return false;
    return true;
}
static_assert(StepTableInCodeOrder(), "one row per step code, in code order");

// Each folded form takes one value less than its group's stack form and
// reads what its operand reads.
constexpr bool FoldedFormsAgree() {
    for (const StepCode group : {StepCode::Apply, StepCode::Add, StepCode::Subtract, StepCode::Multiply, StepCode::Divide}) {
        const StepTraits& g = StepTable[static_cast<std::size_t>(group)];
        for (int k = 1; k < OperandKinds; ++k) {
            const auto right = static_cast<Operand>(k);
            const StepTraits& f = StepTable[static_cast<std::size_t>(Folded(group, right))];
            if (f.takes != g.takes - 1 || f.leaves != g.leaves || f.status != g.status) return false;
            if ((f.p == Uses::Yes) != (right == Operand::P) || (f.q == Uses::Yes) != (right == Operand::Q)) return false;
        }
    }
    return true;
}
static_assert(FoldedFormsAgree());

constexpr const StepTraits& Traits(StepCode code) { return StepTable[static_cast<std::size_t>(code)]; }

struct Step {
    StepCode code = StepCode::Constant;
    unsigned char op = 0;     // Apply: the operator; Error: the CalcStatus it writes
    std::uint16_t memo = 0;   // RememberedCall: its place among the memos
    int depth = 0;            // Call: the nesting of its argument
    double value = 0.0;       // Constant, folded constant operand, PowerConstant
    const FunctionEntry* function = nullptr;  // Call
};

// Whether the step reads the status earlier steps left, or P: what makes its
// value differ between the points of a column with X fixed.
constexpr bool Resolve(Uses u, const Step& s) {
    switch (u) {
        case Uses::No: return false;
        case Uses::Yes: return true;
        case Uses::ByOperator: return ReadsStatus(s.op);
        case Uses::ByFunction: return !s.function->ArgumentOnly();
    }
    return true;
}
constexpr bool ReadsStatusOf(const Step& s) { return Resolve(Traits(s.code).status, s); }
constexpr bool ReadsPOf(const Step& s) { return Resolve(Traits(s.code).p, s); }

// The stack a run of the steps needs.
constexpr std::size_t StackNeed(std::span<const Step> steps) {
    std::ptrdiff_t depth = 0;
    std::ptrdiff_t most = 0;
    for (const Step& s : steps) {
        depth += Traits(s.code).leaves - Traits(s.code).takes;
        most = depth > most ? depth : most;
    }
    return static_cast<std::size_t>(most);
}

// The deepest stack a formula may need to run a column at a time.
inline constexpr std::size_t MaxColumnDepth = 32;

// What a call gave and the status it wrote, if any.
struct CallOutcome {
    double value = 0.0;
    std::optional<CalcStatus> status;
};

// The last call of a RememberedCall step, by its argument's bits. Beside the
// special functions' own last calls (remembered_calls.h) on purpose: this one
// answers any function of its argument alone, SIN as well as GAMMA, once per
// step, so two steps with different arguments do not evict each other; those
// answer the special functions on every road (EvalFormula, the fields, the
// explanations, F1 ... F5, BETA's three gamma calls) and where the argument
// reads the status. bench/README.md has both measured with and without.
struct CallMemo {
    sonderfunktionen::TLastCall<CallOutcome> last;
};

}  // namespace fktint::detail
