// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder: reads a formula once and writes down its steps, folding
// loads into the operators that take them.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "compiled.h"
#include "compiled_steps.h"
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
// Whether a column may run each step over all its points at once is decided
// here too.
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

    std::size_t MemoCount() const { return memos_; }
    bool CrossesPoints() const { return crossesPoints_; }
    bool SpendsAllowance() const { return spendsAllowance_; }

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
        const bool varies = l.varies || r.varies;
        // The power, root and product loops draw on the allowance.
        spendsAllowance_ = spendsAllowance_ || ReadsStatus(op);
        crossesPoints_ = crossesPoints_ || op == ';';  // a store into P
        // When the last step pushed the right operand, nothing can come between
        // that load and the operator.
        const Operand right = steps_.empty() ? Operand::Stack : Traits(steps_.back().code).load;
        if (op == '^' && right == Operand::Constant) {
            Step& s = steps_.back();
            s.code = s.value == 2 ? StepCode::Square : StepCode::PowerConstant;
            if (s.code == StepCode::Square) SquareOfLoad();
            return Made(steps_.back(), varies);
        }
        const StepCode group = OperatorGroup(op);
        if (right == Operand::Stack) {
            if (group != StepCode::Apply && l.load >= 0) {
                return FoldLeft(group, steps_[static_cast<std::size_t>(l.load)], varies);
            }
            return Keep({.code = group, .op = op}, varies);
        }
        Step& s = steps_.back();  // the load becomes the operator's step
        s.code = Folded(group, right);
        s.op = op;
        if (s.code == StepCode::MultiplyX || s.code == StepCode::MultiplyP) ProductOfLoads();
        return Made(steps_.back(), varies);
    }
    void Note(Site site, std::size_t pos, std::size_t length, int depth) { tracker_.Note(site, pos, length, depth); }
    Value Floor(Value v) { return Keep({.code = StepCode::Floor}, v.varies); }
    Value Abs(Value v) { return Keep({.code = StepCode::Abs}, v.varies); }
    Value Call(const FunctionEntry& f, Value a, int depth) {
        crossesPoints_ = crossesPoints_ || f.reads == Reads::SharedState;
        if (f.ArgumentOnly() && !a.varies && memos_ < MaxMemos) {
            return Keep({.code = StepCode::RememberedCall, .memo = memos_++, .depth = depth, .function = &f}, false);
        }
        return Keep({.code = StepCode::Call, .depth = depth, .function = &f}, a.varies);
    }

private:
    Value Push(const Step& s) {
        steps_.push_back(s);
        // A constant, X or Q is the same at every point of a column and in
        // every evaluation with that X.
        const bool sameEveryTime = Traits(s.code).load != Operand::Stack && !ReadsPOf(s);
        if (!sameEveryTime) return Made(s, true);
        return {.load = static_cast<std::ptrdiff_t>(steps_.size() - 1), .varies = false};
    }

    Value Keep(const Step& s, bool operandsVary) {
        steps_.push_back(s);
        return Made(s, operandsVary);
    }

    // The value a step leaves varies with X fixed when its operands do, or
    // when it reads P or the status that earlier steps left.
    static Value Made(const Step& s, bool operandsVary) {
        return {.varies = operandsVary || ReadsPOf(s) || ReadsStatusOf(s)};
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
        if (group == StepCode::Add || group == StepCode::Multiply) {
            code = Folded(group, Traits(loadCode).load);
        } else if (group == StepCode::Subtract) {
            code = constant ? StepCode::ConstantMinus : x ? StepCode::XMinus : StepCode::QMinus;
        } else {  // Divide
            code = constant ? StepCode::ConstantOver : x ? StepCode::XOver : StepCode::QOver;
        }
        return Keep({.code = code, .value = value}, varies);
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
    std::uint16_t memos_ = 0;
    bool crossesPoints_ = false;
    bool spendsAllowance_ = false;
};

}  // namespace
}  // namespace detail

CompiledFormula::CompiledFormula() = default;
CompiledFormula::CompiledFormula(const CompiledFormula&) = default;
CompiledFormula::CompiledFormula(CompiledFormula&&) noexcept = default;
CompiledFormula& CompiledFormula::operator=(const CompiledFormula&) = default;
CompiledFormula& CompiledFormula::operator=(CompiledFormula&&) noexcept = default;
CompiledFormula::~CompiledFormula() = default;

std::size_t CompiledFormula::StepCount() const { return steps_.size(); }

CompiledFormula Compile(std::string_view text) {
    CompiledFormula f;
    if (text.empty()) return f;
    detail::ReadingTracker tracker;
    detail::RecordingBackend backend(f.steps_, tracker);
    detail::ReadFormula(text, 0, backend);
    f.reading_ = detail::ReportReading(tracker, detail::NormalisedOrigins(text), text.size());
    std::erase_if(f.steps_, [](const detail::Step& s) { return s.code == detail::StepCode::Dropped; });
    f.stackSize_ = detail::StackNeed(f.steps_);
    f.byColumn_ = !backend.CrossesPoints() && f.stackSize_ <= detail::MaxColumnDepth;
    f.spendsAllowance_ = backend.SpendsAllowance();
    f.memos_.resize(backend.MemoCount());
    f.steps_.shrink_to_fit();
    return f;
}

const ReadingReport& Reading(const CompiledFormula& formula) { return formula.reading_; }

}  // namespace fktint
