// SPDX-License-Identifier: GPL-3.0-or-later
#include "compiled.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "shared_steps.h"
#include "fktint.h"
#include "functions.h"
#include "operators.h"
#include "reader.h"

namespace fktint {
namespace detail {
namespace {

// Writes down each step the reader takes; values are only stack places.
// A load that an operator takes at once as its right operand is folded into
// the operator's step, and the common operators get steps of their own.
// A constant, X or Q that waits on the stack as the left operand of + - * /
// is folded too: those loads give the same value whenever they are made.
// A call is remembered where its argument stays the same down a column.
class RecordingBackend {
public:
    struct Value {
        // The step that pushed this value, while nothing has changed it since.
        std::ptrdiff_t load = -1;
        // With X fixed the value may still change: it reads P, or status
        // codes, or calls a function of more than its argument.
        bool varies = true;
    };

    RecordingBackend(std::vector<Step>& steps, ReadingTracker& tracker) : steps_(steps), tracker_(tracker) {}

    std::size_t StackSize() const { return maxDepth_; }
    std::size_t MemoCount() const { return memos_; }

    Value Constant(double v) { return Push({.code = StepCode::Constant, .value = v}); }
    Value VarX() { return Push({.code = StepCode::VarX}); }
    Value ParamP() { return Push({.code = StepCode::ParamP}); }  // ";" writes it
    Value ParamQ() { return Push({.code = StepCode::ParamQ}); }
    Value ParamR() { return Push({.code = StepCode::ParamR}); }  // kept apart: rare
    void Error(CalcStatus code) {
        steps_.push_back({.code = StepCode::Error, .op = static_cast<std::uint8_t>(code)});
    }
    Value Negate(Value v) {
        if (!steps_.empty() && steps_.back().code == StepCode::Constant) {
            steps_.back().value = -steps_.back().value;
            return v;
        }
        return Keep({.code = StepCode::Negate}, v.varies);
    }
    Value Apply(unsigned char op, Value l, Value r) {
        --depth_;
        // "^", "\" and "~" read the status that earlier steps left.
        const bool varies = l.varies || r.varies || op == '^' || op == '\\' || op == '~';
        const Operand right = FoldableOperand();
        if (op == '^' && right == Operand::Constant) {
            Step& s = steps_.back();
            s.code = s.value == 2 ? StepCode::Square : StepCode::PowerConstant;
            if (s.code == StepCode::Square) SquareOfLoad();
            return {.varies = varies};
        }
        const StepCode group = OperatorGroup(op);
        if (right == Operand::Stack) {
            if (group != StepCode::Apply && l.load >= 0) {
                return FoldLeft(group, steps_[static_cast<std::size_t>(l.load)], varies);
            }
            return Keep({.code = group, .op = op}, varies);
        }
        Step& s = steps_.back();  // the load becomes the operator's step
        s.code = static_cast<StepCode>(static_cast<int>(group) + static_cast<int>(right));
        s.op = op;
        if (s.code == StepCode::MultiplyX || s.code == StepCode::MultiplyP) ProductOfLoads();
        return {.varies = varies};
    }
    void Note(Site site, std::size_t pos, std::size_t length, int depth) { tracker_.Note(site, pos, length, depth); }
    Value Floor(Value v) { return Keep({.code = StepCode::Floor}, v.varies); }
    Value Abs(Value v) { return Keep({.code = StepCode::Abs}, v.varies); }
    Value Call(const FunctionEntry& f, Value a, int depth) {
        if (!f.argumentOnly) return Keep({.code = StepCode::Call, .depth = depth, .function = &f}, true);
        if (!a.varies && memos_ < MaxMemos) {
            return Keep({.code = StepCode::RememberedCall, .memo = memos_++, .depth = depth, .function = &f}, false);
        }
        return Keep({.code = StepCode::Call, .depth = depth, .function = &f}, a.varies);
    }

private:
    Value Push(const Step& s) {
        steps_.push_back(s);
        maxDepth_ = std::max(maxDepth_, ++depth_);
        const bool sameEveryTime = s.code == StepCode::Constant || s.code == StepCode::VarX || s.code == StepCode::ParamQ;
        if (!sameEveryTime) return {};
        return {.load = static_cast<std::ptrdiff_t>(steps_.size() - 1), .varies = false};
    }

    Value Keep(const Step& s, bool varies) {
        steps_.push_back(s);
        return {.varies = varies};
    }

    // X^2 and P^2: when X or P was pushed just before the 2, the square is
    // made as it is pushed.
    void SquareOfLoad() {
        if (steps_.size() < 2) return;
        Step& load = steps_[steps_.size() - 2];
        if (load.code != StepCode::VarX && load.code != StepCode::ParamP) return;
        load.code = load.code == StepCode::VarX ? StepCode::SquareOfX : StepCode::SquareOfP;
        steps_.pop_back();
    }

    // X*X and P*P: one step pushes the product.
    void ProductOfLoads() {
        if (steps_.size() < 2) return;
        Step& load = steps_[steps_.size() - 2];
        const bool xx = load.code == StepCode::VarX && steps_.back().code == StepCode::MultiplyX;
        const bool pp = load.code == StepCode::ParamP && steps_.back().code == StepCode::MultiplyP;
        if (!xx && !pp) return;
        load.code = xx ? StepCode::XTimesX : StepCode::PTimesP;
        steps_.pop_back();
    }

    // The left load leaves its place (Compile drops it) and is made by the
    // operator instead; + and * give the same bits either way round.
    Value FoldLeft(StepCode group, Step& load, bool varies) {
        const StepCode loadCode = load.code;
        const double value = load.value;
        load.code = StepCode::Dropped;
        const bool constant = loadCode == StepCode::Constant;
        const bool x = loadCode == StepCode::VarX;
        StepCode code = StepCode::Apply;
        switch (group) {
            case StepCode::Add:
            case StepCode::Multiply:
                code = static_cast<StepCode>(static_cast<int>(group) +
                                             static_cast<int>(constant ? Operand::Constant : x ? Operand::X : Operand::Q));
                break;
            case StepCode::Subtract:
                code = constant ? StepCode::ConstantMinus : x ? StepCode::XMinus : StepCode::QMinus;
                break;
            default:
                code = constant ? StepCode::ConstantOver : x ? StepCode::XOver : StepCode::QOver;
                break;
        }
        return Keep({.code = code, .value = value}, varies);
    }

    // The right operand is the topmost value; when the last step pushed it,
    // nothing can come between that load and the operator.
    Operand FoldableOperand() const {
        if (steps_.empty()) return Operand::Stack;
        switch (steps_.back().code) {
            case StepCode::Constant:
                return Operand::Constant;
            case StepCode::VarX:
                return Operand::X;
            case StepCode::ParamP:
                return Operand::P;
            case StepCode::ParamQ:
                return Operand::Q;
            default:
                return Operand::Stack;
        }
    }

    static StepCode OperatorGroup(unsigned char op) {
        switch (op) {
            case '+':
                return StepCode::Add;
            case '-':
                return StepCode::Subtract;
            case '*':
            case MiddleDot:
                return StepCode::Multiply;
            case '/':
                return StepCode::Divide;
            default:
                return StepCode::Apply;
        }
    }

    static constexpr std::uint16_t MaxMemos = 65535;

    std::vector<Step>& steps_;
    ReadingTracker& tracker_;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = 0;
    std::uint16_t memos_ = 0;
};

// l^2: a status above 1 left by earlier steps makes the power fail.
inline double Square(double l) { return CalcError > CalcStatus::Unreadable ? DomainError(0.0) : Finite(l * l); }

// What the call gives, and the status it leaves, from its memo when the
// argument has the same bits as last time. A function of the argument alone
// never reads CalcError, so a marker there shows whether it wrote a code.
inline double RememberedCall(const Step& s, double a, CallMemo& memo) {
    const auto argument = std::bit_cast<std::uint64_t>(a);
    if (!memo.valid || memo.argument != argument) {
        const CalcStatus before = CalcError;
        CalcError = CallMemo::NoStatusWrite;
        memo.value = ComputeFunction(*s.function, a, s.depth);
        memo.status = CalcError;
        memo.argument = argument;
        memo.valid = true;
        CalcError = before;
    }
    if (memo.status != CallMemo::NoStatusWrite) CalcError = memo.status;
    return memo.value;
}

// One case per step code; the folded forms read their right operand in place.
// Inlined into both callers: the call would cost as much as a short formula.
[[gnu::always_inline]] inline double Run(const std::vector<Step>& steps, double x, double* stack, CallMemo* memos) {
    double* top = stack - 1;  // the topmost value
    for (const Step& s : steps) {
        switch (s.code) {
            case StepCode::Constant:
                *++top = s.value;
                break;
            case StepCode::VarX:
                *++top = x;
                break;
            case StepCode::ParamP:
                *++top = fktint::ParamP;
                break;
            case StepCode::ParamQ:
                *++top = fktint::ParamQ;
                break;
            case StepCode::ParamR:
                *++top = fktint::ParamR;
                break;
            case StepCode::Error:
                CalcError = static_cast<CalcStatus>(s.op);
                break;
            case StepCode::Negate:
                *top = -*top;
                break;
            case StepCode::Floor:
                *top = WholePart(*top);
                break;
            case StepCode::Abs:
                *top = std::fabs(*top);
                break;
            case StepCode::Call:
                *top = ComputeFunction(*s.function, *top, s.depth);
                break;
            case StepCode::RememberedCall:
                *top = RememberedCall(s, *top, memos[s.memo]);
                break;
            case StepCode::Square:
                *top = Square(*top);
                break;
            case StepCode::SquareOfX:
                *++top = Square(x);
                break;
            case StepCode::SquareOfP:
                *++top = Square(fktint::ParamP);
                break;
            case StepCode::XTimesX:
                *++top = Multiply(x, x);
                break;
            case StepCode::PTimesP:
                *++top = Multiply(fktint::ParamP, fktint::ParamP);
                break;
            case StepCode::PowerConstant:
                *top = Finite(Power(*top, s.value));
                break;

            case StepCode::Apply:
                --top;
                *top = ApplyOperator(s.op, *top, top[1]);
                break;
            case StepCode::ApplyConstant:
                *top = ApplyOperator(s.op, *top, s.value);
                break;
            case StepCode::ApplyX:
                *top = ApplyOperator(s.op, *top, x);
                break;
            case StepCode::ApplyP:
                *top = ApplyOperator(s.op, *top, fktint::ParamP);
                break;
            case StepCode::ApplyQ:
                *top = ApplyOperator(s.op, *top, fktint::ParamQ);
                break;

            case StepCode::Add:
                --top;
                *top = Add(*top, top[1]);
                break;
            case StepCode::AddConstant:
                *top = Add(*top, s.value);
                break;
            case StepCode::AddX:
                *top = Add(*top, x);
                break;
            case StepCode::AddP:
                *top = Add(*top, fktint::ParamP);
                break;
            case StepCode::AddQ:
                *top = Add(*top, fktint::ParamQ);
                break;

            case StepCode::Subtract:
                --top;
                *top = Subtract(*top, top[1]);
                break;
            case StepCode::SubtractConstant:
                *top = Subtract(*top, s.value);
                break;
            case StepCode::SubtractX:
                *top = Subtract(*top, x);
                break;
            case StepCode::SubtractP:
                *top = Subtract(*top, fktint::ParamP);
                break;
            case StepCode::SubtractQ:
                *top = Subtract(*top, fktint::ParamQ);
                break;

            case StepCode::Multiply:
                --top;
                *top = Multiply(*top, top[1]);
                break;
            case StepCode::MultiplyConstant:
                *top = Multiply(*top, s.value);
                break;
            case StepCode::MultiplyX:
                *top = Multiply(*top, x);
                break;
            case StepCode::MultiplyP:
                *top = Multiply(*top, fktint::ParamP);
                break;
            case StepCode::MultiplyQ:
                *top = Multiply(*top, fktint::ParamQ);
                break;

            case StepCode::Divide:
                --top;
                *top = Divide(*top, top[1]);
                break;
            case StepCode::DivideConstant:
                *top = Divide(*top, s.value);
                break;
            case StepCode::DivideX:
                *top = Divide(*top, x);
                break;
            case StepCode::DivideP:
                *top = Divide(*top, fktint::ParamP);
                break;
            case StepCode::DivideQ:
                *top = Divide(*top, fktint::ParamQ);
                break;

            case StepCode::ConstantMinus:
                *top = Subtract(s.value, *top);
                break;
            case StepCode::XMinus:
                *top = Subtract(x, *top);
                break;
            case StepCode::QMinus:
                *top = Subtract(fktint::ParamQ, *top);
                break;
            case StepCode::ConstantOver:
                *top = Divide(s.value, *top);
                break;
            case StepCode::XOver:
                *top = Divide(x, *top);
                break;
            case StepCode::QOver:
                *top = Divide(fktint::ParamQ, *top);
                break;
            default:
                __builtin_unreachable();  // every code has its case
        }
    }
    return *top;
}

}  // namespace
}  // namespace detail

CompiledFormula Compile(std::string_view text) {
    CompiledFormula f;
    if (text.empty()) return f;
    detail::ReadingTracker tracker;
    detail::RecordingBackend backend(f.steps_, tracker);
    detail::ReadFormula(text, 0, backend);
    f.reading_ = detail::ReportReading(tracker, detail::NormalisedOrigins(text), text.size());
    std::erase_if(f.steps_, [](const detail::Step& s) { return s.code == detail::StepCode::Dropped; });
    f.stackSize_ = backend.StackSize();
    f.memos_.resize(backend.MemoCount());
    f.steps_.shrink_to_fit();
    return f;
}

const ReadingReport& Reading(const CompiledFormula& formula) { return formula.reading_; }

double Evaluate(const CompiledFormula& formula, double x) {
    if (formula.steps_.empty()) {
        CalcError = CalcStatus::Unreadable;
        return 0.0;
    }
    CalcError = CalcStatus::Ok;
    detail::StartEvaluation();
    constexpr std::size_t Local = 64;
    double v = 0.0;
    if (formula.stackSize_ <= Local) {
        std::array<double, Local> stack;
        v = detail::Run(formula.steps_, x, stack.data(), formula.memos_.data());
    } else {
        std::vector<double> stack(formula.stackSize_);
        v = detail::Run(formula.steps_, x, stack.data(), formula.memos_.data());
    }
    return detail::ClampResult(v);
}

}  // namespace fktint
