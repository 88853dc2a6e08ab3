// SPDX-License-Identifier: GPL-3.0-or-later
// The point runner: a compiled formula for one X.
#include <array>
#include <vector>

#include "compiled.h"
#include "compiled_point.h"
#include "compiled_steps.h"
#include "operators.h"
#include "shared_steps.h"

namespace fktint {
namespace {

// Evaluates a compiled formula for one X: Evaluate resets the status, picks the stack's storage
// and clamps the result, while Run hands the top pointer from step to step.
[[gnu::always_inline]] inline double Run(const std::vector<detail::Step>& steps, double x, double* stack,
                                         detail::CallMemo* memos) {
    // Starts one below the stack, so the first push (*++top) lands in stack[0].
    double* top = stack - 1;  // the topmost value
    for (const detail::Step& s : steps) top = detail::RunStep(s, top, x, memos);
    return *top;
}

}  // namespace

double Evaluate(const CompiledFormula& formula, double x) {
    if (formula.steps_.empty()) {
        CalcError = CalcStatus::Unreadable;
        return 0.0;
    }
    // Must precede the run: Square fails on a status above Unreadable, so a stale one would spoil
    // X^2.
    CalcError = CalcStatus::Ok;
    detail::StartEvaluation();
    constexpr std::size_t Local = 64;
    double v = 0.0;
    // A need of 64 still fits the local array; 65 goes to the heap.
    if (formula.stackSize_ <= Local) {
        std::array<double, Local> stack;
        v = Run(formula.steps_, x, stack.data(), formula.memos_.data());
    } else {
        std::vector<double> stack(formula.stackSize_);
        v = Run(formula.steps_, x, stack.data(), formula.memos_.data());
    }
    return detail::ClampResult(v);
}

}  // namespace fktint
