// A formula read once and evaluated many times. Reading a text does not
// depend on any value, so its steps can be written down in the order in
// which the reader would take them and replayed for each X: every value,
// status code, store into P, read of P and Q and random draw comes out
// exactly as EvalFormula gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fktint {

namespace detail {

struct FunctionEntry;

enum class StepCode : std::uint8_t {
    Constant,  // push value
    VarX,
    ParamP,    // read at this moment
    ParamQ,
    ParamR,
    Error,     // CalcError := code
    Negate,
    Apply,     // op on the two topmost values
    Floor,     // the bracket [ ]
    Abs,       // the bracket | |
    Call,      // function on the topmost value
};

struct Step {
    StepCode code;
    unsigned char op;  // Apply: the operator; Error: the code
    int depth;         // Call: the nesting of its argument
    double value;      // Constant
    const FunctionEntry* function;  // Call
};

}  // namespace detail

class CompiledFormula {
public:
    CompiledFormula() = default;

    std::size_t StepCount() const { return steps_.size(); }

private:
    friend CompiledFormula Compile(std::string_view text);
    friend double Evaluate(const CompiledFormula& formula, double x);

    std::vector<detail::Step> steps_;  // none for the empty text: 0 with status 1
    std::size_t stackSize_ = 0;
};

// Normalises and reads text once. Writes no program-wide state.
CompiledFormula Compile(std::string_view text);

// What EvalFormula(text, x) gives for the compiled text, with the same
// effects on CalcError, ParamP and the random generator.
double Evaluate(const CompiledFormula& formula, double x);

}  // namespace fktint
