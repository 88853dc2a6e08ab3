// SPDX-License-Identifier: GPL-3.0-or-later
// The point runner's step: one step on a stack of values for one point. The
// column runner runs its rare steps through it too, lane by lane.
#pragma once

#include <cmath>
#include <vector>

#include "compiled_steps.h"
#include "fktint.h"
#include "functions.h"
#include "operators.h"
#include "shared_steps.h"
#include "status_watch.h"

namespace fktint::detail {

// l^2: a status above Unreadable left by earlier steps makes the power fail.
inline double Square(double l) { return CalcError > CalcStatus::Unreadable ? DomainError(0.0) : Finite(l * l); }

// What the call gives, and the status it leaves, from its memo when the
// argument has the same bits as last time. A function of the argument alone
// never reads CalcError, so the memo holds the code it wrote, if any.
inline double RememberedCall(const Step& s, double a, CallMemo& memo) {
    const CallOutcome& call = memo.last.Get(
        [&s](double argument) {
            const auto w = WatchStatus([&] { return ComputeFunction(*s.function, argument, s.depth); });
            return CallOutcome{.value = w.value, .status = w.written};
        },
        a);
    if (call.status) CalcError = *call.status;
    return call.value;
}

// One step on the stack whose topmost value is *top; returns the new top.
// The folded forms read their right operand in place. Inlined into every
// caller: the call would cost as much as a short formula.
[[gnu::always_inline]] inline double* RunStep(const Step& s, double* top, double x, CallMemo* memos) {
    switch (s.code) {
        case StepCode::Constant: *++top = s.value; break;
        case StepCode::VarX: *++top = x; break;
        case StepCode::ParamP: *++top = fktint::ParamP; break;
        case StepCode::ParamQ: *++top = fktint::ParamQ; break;
        case StepCode::ParamR: *++top = fktint::ParamR; break;
        case StepCode::Error: CalcError = static_cast<CalcStatus>(s.op); break;
        case StepCode::Negate: *top = -*top; break;
        case StepCode::Floor: *top = WholePart(*top); break;
        case StepCode::Abs: *top = std::fabs(*top); break;
        case StepCode::Call: *top = ComputeFunction(*s.function, *top, s.depth); break;
        case StepCode::RememberedCall: *top = RememberedCall(s, *top, memos[s.memo]); break;
        case StepCode::Square: *top = Square(*top); break;
        case StepCode::SquareOfX: *++top = Square(x); break;
        case StepCode::SquareOfP: *++top = Square(fktint::ParamP); break;
        case StepCode::XTimesX: *++top = Multiply(x, x); break;
        case StepCode::PTimesP: *++top = Multiply(fktint::ParamP, fktint::ParamP); break;
        case StepCode::PowerConstant: *top = Finite(Power(*top, s.value)); break;

        case StepCode::Apply: --top; *top = ApplyOperator(s.op, *top, top[1]); break;
        case StepCode::ApplyConstant: *top = ApplyOperator(s.op, *top, s.value); break;
        case StepCode::ApplyX: *top = ApplyOperator(s.op, *top, x); break;
        case StepCode::ApplyP: *top = ApplyOperator(s.op, *top, fktint::ParamP); break;
        case StepCode::ApplyQ: *top = ApplyOperator(s.op, *top, fktint::ParamQ); break;

        case StepCode::Add: --top; *top = Add(*top, top[1]); break;
        case StepCode::AddConstant: *top = Add(*top, s.value); break;
        case StepCode::AddX: *top = Add(*top, x); break;
        case StepCode::AddP: *top = Add(*top, fktint::ParamP); break;
        case StepCode::AddQ: *top = Add(*top, fktint::ParamQ); break;

        case StepCode::Subtract: --top; *top = Subtract(*top, top[1]); break;
        case StepCode::SubtractConstant: *top = Subtract(*top, s.value); break;
        case StepCode::SubtractX: *top = Subtract(*top, x); break;
        case StepCode::SubtractP: *top = Subtract(*top, fktint::ParamP); break;
        case StepCode::SubtractQ: *top = Subtract(*top, fktint::ParamQ); break;

        case StepCode::Multiply: --top; *top = Multiply(*top, top[1]); break;
        case StepCode::MultiplyConstant: *top = Multiply(*top, s.value); break;
        case StepCode::MultiplyX: *top = Multiply(*top, x); break;
        case StepCode::MultiplyP: *top = Multiply(*top, fktint::ParamP); break;
        case StepCode::MultiplyQ: *top = Multiply(*top, fktint::ParamQ); break;

        case StepCode::Divide: --top; *top = Divide(*top, top[1]); break;
        case StepCode::DivideConstant: *top = Divide(*top, s.value); break;
        case StepCode::DivideX: *top = Divide(*top, x); break;
        case StepCode::DivideP: *top = Divide(*top, fktint::ParamP); break;
        case StepCode::DivideQ: *top = Divide(*top, fktint::ParamQ); break;

        case StepCode::ConstantMinus: *top = Subtract(s.value, *top); break;
        case StepCode::XMinus: *top = Subtract(x, *top); break;
        case StepCode::QMinus: *top = Subtract(fktint::ParamQ, *top); break;
        case StepCode::ConstantOver: *top = Divide(s.value, *top); break;
        case StepCode::XOver: *top = Divide(x, *top); break;
        case StepCode::QOver: *top = Divide(fktint::ParamQ, *top); break;

        case StepCode::Dropped: break;  // Compile removes these before any run
    }
    return top;
}

}  // namespace fktint::detail
