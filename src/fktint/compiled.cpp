// SPDX-License-Identifier: GPL-3.0-or-later
#include "compiled.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "compiled_steps.h"
#include "shared_steps.h"
#include "fktint.h"
#include "functions.h"
#include "operators.h"
#include "reader.h"
#include "stdcompat.h"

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

    std::size_t StackSize() const { return maxDepth_; }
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
        --depth_;
        // "^", "\" and "~" read the status that earlier steps left.
        const bool loop = op == '^' || op == '\\' || op == '~';
        const bool varies = l.varies || r.varies || loop;
        spendsAllowance_ = spendsAllowance_ || loop;
        crossesPoints_ = crossesPoints_ || op == ';';  // a store into P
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
        crossesPoints_ = crossesPoints_ || !(f.argumentOnly || ReadsOnlyPointState(f));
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

    // Beyond its argument, it reads P or Q and nothing that one point
    // leaves for the next (random draws, stored texts).
    static bool ReadsOnlyPointState(const FunctionEntry& f) {
        static constexpr std::array<std::string_view, 7> Names{"LOG", "WP", "EXPP", "BETA", "SN", "CN", "DN"};
        return std::find(Names.begin(), Names.end(), f.name) != Names.end();
    }

    static constexpr std::uint16_t MaxMemos = 65535;

    std::vector<Step>& steps_;
    ReadingTracker& tracker_;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = 0;
    std::uint16_t memos_ = 0;
    bool crossesPoints_ = false;
    bool spendsAllowance_ = false;
};

// l^2: a status above Unreadable left by earlier steps makes the power fail.
inline double Square(double l) { return CalcError > CalcStatus::Unreadable ? DomainError(0.0) : Finite(l * l); }

// What the call gives, and the status it leaves, from its memo when the
// argument has the same bits as last time. A function of the argument alone
// never reads CalcError, so a marker there shows whether it wrote a code.
inline double RememberedCall(const Step& s, double a, CallMemo& memo) {
    const CallOutcome& call = memo.last.Get(
        [&s](double argument) {
            const CalcStatus before = CalcError;
            CalcError = CallOutcome::NoStatusWrite;
            const CallOutcome outcome{.value = ComputeFunction(*s.function, argument, s.depth), .status = CalcError};
            CalcError = before;
            return outcome;
        },
        a);
    if (call.status != CallOutcome::NoStatusWrite) CalcError = call.status;
    return call.value;
}

// One step on the stack whose topmost value is *top; returns the new top.
// The folded forms read their right operand in place. Inlined into every
// caller: the call would cost as much as a short formula.
[[gnu::always_inline]] inline double* RunStep(const Step& s, double* top, double x, CallMemo* memos) {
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
    return top;
}

[[gnu::always_inline]] inline double Run(const std::vector<Step>& steps, double x, double* stack, CallMemo* memos) {
    double* top = stack - 1;  // the topmost value
    for (const Step& s : steps) top = RunStep(s, top, x, memos);
    return *top;
}

// ---- The column road --------------------------------------------------------
// Each step runs over all points of a column before the next step starts.
// A point's value, status and allowance are its own lane; since no step of a
// column formula reads what another point left, the order across points
// does not matter and every lane comes out as the point alone would.

inline constexpr std::size_t MaxLanes = 64;
inline constexpr std::size_t MaxColumnDepth = 32;

using Row = std::array<double, MaxLanes>;

// An operand that is the same on every lane (a constant, X, Q).
struct Same {
    double v;
    double operator[](std::size_t) const { return v; }
};

struct Lanes {
    std::size_t n;
    double x;
    const double* p;          // P of each point
    CalcStatus* status;       // the status each point has so far
    LoopAllowance* work;      // each point's allowance; null when no step spends any
    CallMemo* memos;
};

// A step the point road's way, lane by lane, with the lane's status, P and
// allowance as the program-wide ones. For the rare steps.
void EachLane(const Step& s, Row* stack, std::size_t& depth, const Lanes& l) {
    enum class Shape { Push, InPlace, Binary } shape = Shape::InPlace;
    switch (s.code) {
        case StepCode::Constant: case StepCode::VarX: case StepCode::ParamP: case StepCode::ParamQ:
        case StepCode::ParamR: case StepCode::SquareOfX: case StepCode::SquareOfP: case StepCode::XTimesX:
        case StepCode::PTimesP:
            shape = Shape::Push;
            break;
        case StepCode::Apply: case StepCode::Add: case StepCode::Subtract: case StepCode::Multiply:
        case StepCode::Divide:
            shape = Shape::Binary;
            break;
        default:
            break;
    }
    double* const under = depth >= 2 ? stack[depth - 2].data() : nullptr;
    double* const top = depth >= 1 ? stack[depth - 1].data() : nullptr;
    double* const out = shape == Shape::Push ? stack[depth].data() : shape == Shape::Binary ? under : top;
    for (std::size_t i = 0; i < l.n; ++i) {
        CalcError = l.status[i];
        fktint::ParamP = l.p[i];
        if (l.work != nullptr) WorkLeft = l.work[i];
        std::array<double, 3> local{};
        double* t = &local[1];
        if (shape == Shape::Push) t = &local[0];
        if (shape == Shape::InPlace && s.code != StepCode::Error) local[1] = top[i];
        if (shape == Shape::Binary) {
            t = &local[2];
            local[1] = under[i];
            local[2] = top[i];
        }
        t = RunStep(s, t, l.x, l.memos);
        if (s.code != StepCode::Error) out[i] = *t;
        l.status[i] = CalcError;
        if (l.work != nullptr) l.work[i] = WorkLeft;
    }
    if (shape == Shape::Push) ++depth;
    if (shape == Shape::Binary) --depth;
}

// Finite on every lane: the plain results pass, a lane whose result is no
// finite number fails as Finite fails it.
inline void MendNotFinite(double* v, CalcStatus* status, std::size_t n) {
    // An exponent of all ones (infinite or NaN) carries into the sign bit;
    // in integers, so that the compiler can look at two lanes at once.
    constexpr std::uint64_t Exponent = 0x7ff0000000000000;
    constexpr std::uint64_t ExponentOne = Exponent & -Exponent;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) carry |= (compat::bit_cast<std::uint64_t>(v[i]) & Exponent) + ExponentOne;
    if ((carry >> 63) == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(v[i])) continue;
        v[i] = FailNotFinite(v[i]);
        status[i] = CalcStatus::Domain;
    }
}

// A binary operator the point road's way on every lane (out may be l).
template <class L, class R, class Op>
void ExactLanes(double* out, L l, R r, CalcStatus* status, std::size_t n, Op op) {
    for (std::size_t i = 0; i < n; ++i) {
        CalcError = status[i];
        out[i] = op(l[i], r[i]);
        status[i] = CalcError;
    }
}

template <class L, class R>
void AddLanes(double* out, L l, R r, CalcStatus* status, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = l[i] + r[i];
    MendNotFinite(out, status, n);
}

template <class L, class R>
void SubtractLanes(double* out, L l, R r, CalcStatus* status, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = l[i] - r[i];
    MendNotFinite(out, status, n);
}

// Operands below 1e10 give the plain product (see Multiply).
template <class L, class R>
void MultiplyLanes(double* out, L l, R r, CalcStatus* status, std::size_t n) {
    int large = 0;
    for (std::size_t i = 0; i < n; ++i) {
        large |= static_cast<int>(std::fabs(l[i]) >= MaxMagnitude) | static_cast<int>(std::fabs(r[i]) >= MaxMagnitude);
    }
    if (large != 0) return ExactLanes(out, l, r, status, n, Multiply);
    for (std::size_t i = 0; i < n; ++i) out[i] = l[i] * r[i];
}

template <class L, class R>
void DivideLanes(double* out, L l, R r, CalcStatus* status, std::size_t n) {
    int zero = 0;
    for (std::size_t i = 0; i < n; ++i) zero |= static_cast<int>(r[i] == 0);
    if (zero != 0) return ExactLanes(out, l, r, status, n, Divide);
    for (std::size_t i = 0; i < n; ++i) out[i] = l[i] / r[i];
    MendNotFinite(out, status, n);
}

template <class L>
void SquareLanes(double* out, L l, CalcStatus* status, std::size_t n) {
    int failing = 0;
    for (std::size_t i = 0; i < n; ++i) failing |= static_cast<int>(status[i] > CalcStatus::Unreadable);
    if (failing != 0) return ExactLanes(out, l, Same{0.0}, status, n, [](double a, double) { return Square(a); });
    for (std::size_t i = 0; i < n; ++i) out[i] = l[i] * l[i];
    MendNotFinite(out, status, n);
}

template <class V>
void Load(double* out, V v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = v[i];
}

// Runs the steps over the column's lanes; values gets each point's result.
void RunColumn(const std::vector<Step>& steps, const Lanes& l, double* values) {
    std::array<Row, MaxColumnDepth> stack;  // every lane written before it is read
    std::size_t depth = 0;
    const std::size_t n = l.n;
    CalcStatus* const st = l.status;
    const double* const p = l.p;
    const Same x{l.x};
    const Same q{fktint::ParamQ};
    for (const Step& s : steps) {
        double* const top = depth >= 1 ? stack[depth - 1].data() : nullptr;
        double* const push = depth < MaxColumnDepth ? stack[depth].data() : nullptr;
        double* const under = depth >= 2 ? stack[depth - 2].data() : nullptr;
        const Same value{s.value};
        switch (s.code) {
            case StepCode::Constant:
                Load(push, value, n);
                ++depth;
                break;
            case StepCode::VarX:
                Load(push, x, n);
                ++depth;
                break;
            case StepCode::ParamP:
                Load(push, p, n);
                ++depth;
                break;
            case StepCode::ParamQ:
                Load(push, q, n);
                ++depth;
                break;
            case StepCode::Error:
                std::fill(st, st + n, static_cast<CalcStatus>(s.op));
                break;
            case StepCode::Negate:
                for (std::size_t i = 0; i < n; ++i) top[i] = -top[i];
                break;
            case StepCode::Abs:
                for (std::size_t i = 0; i < n; ++i) top[i] = std::fabs(top[i]);
                break;
            case StepCode::Call:
                if (s.function->argumentOnly) {
                    // It never reads CalcError: a marker there shows what it wrote.
                    CalcError = CallOutcome::NoStatusWrite;
                    for (std::size_t i = 0; i < n; ++i) {
                        top[i] = ComputeFunction(*s.function, top[i], s.depth);
                        if (CalcError == CallOutcome::NoStatusWrite) continue;
                        st[i] = CalcError;
                        CalcError = CallOutcome::NoStatusWrite;
                    }
                    break;
                }
                for (std::size_t i = 0; i < n; ++i) {
                    CalcError = st[i];
                    fktint::ParamP = p[i];
                    top[i] = ComputeFunction(*s.function, top[i], s.depth);
                    st[i] = CalcError;
                }
                break;
            case StepCode::RememberedCall:
                for (std::size_t i = 0; i < n; ++i) {
                    CalcError = st[i];
                    top[i] = RememberedCall(s, top[i], l.memos[s.memo]);
                    st[i] = CalcError;
                }
                break;
            case StepCode::Square:
                SquareLanes(top, top, st, n);
                break;
            case StepCode::SquareOfX:
                SquareLanes(push, x, st, n);
                ++depth;
                break;
            case StepCode::SquareOfP:
                SquareLanes(push, p, st, n);
                ++depth;
                break;
            case StepCode::XTimesX:
                MultiplyLanes(push, x, x, st, n);
                ++depth;
                break;
            case StepCode::PTimesP:
                MultiplyLanes(push, p, p, st, n);
                ++depth;
                break;

            case StepCode::Add:
                AddLanes(under, under, top, st, n);
                --depth;
                break;
            case StepCode::AddConstant:
                AddLanes(top, top, value, st, n);
                break;
            case StepCode::AddX:
                AddLanes(top, top, x, st, n);
                break;
            case StepCode::AddP:
                AddLanes(top, top, p, st, n);
                break;
            case StepCode::AddQ:
                AddLanes(top, top, q, st, n);
                break;

            case StepCode::Subtract:
                SubtractLanes(under, under, top, st, n);
                --depth;
                break;
            case StepCode::SubtractConstant:
                SubtractLanes(top, top, value, st, n);
                break;
            case StepCode::SubtractX:
                SubtractLanes(top, top, x, st, n);
                break;
            case StepCode::SubtractP:
                SubtractLanes(top, top, p, st, n);
                break;
            case StepCode::SubtractQ:
                SubtractLanes(top, top, q, st, n);
                break;

            case StepCode::Multiply:
                MultiplyLanes(under, under, top, st, n);
                --depth;
                break;
            case StepCode::MultiplyConstant:
                MultiplyLanes(top, top, value, st, n);
                break;
            case StepCode::MultiplyX:
                MultiplyLanes(top, top, x, st, n);
                break;
            case StepCode::MultiplyP:
                MultiplyLanes(top, top, p, st, n);
                break;
            case StepCode::MultiplyQ:
                MultiplyLanes(top, top, q, st, n);
                break;

            case StepCode::Divide:
                DivideLanes(under, under, top, st, n);
                --depth;
                break;
            case StepCode::DivideConstant:
                DivideLanes(top, top, value, st, n);
                break;
            case StepCode::DivideX:
                DivideLanes(top, top, x, st, n);
                break;
            case StepCode::DivideP:
                DivideLanes(top, top, p, st, n);
                break;
            case StepCode::DivideQ:
                DivideLanes(top, top, q, st, n);
                break;

            case StepCode::ConstantMinus:
                SubtractLanes(top, value, top, st, n);
                break;
            case StepCode::XMinus:
                SubtractLanes(top, x, top, st, n);
                break;
            case StepCode::QMinus:
                SubtractLanes(top, q, top, st, n);
                break;
            case StepCode::ConstantOver:
                DivideLanes(top, value, top, st, n);
                break;
            case StepCode::XOver:
                DivideLanes(top, x, top, st, n);
                break;
            case StepCode::QOver:
                DivideLanes(top, q, top, st, n);
                break;
            default:  // R, [ ], the other operators, powers
                EachLane(s, stack.data(), depth, l);
                break;
        }
    }
    const double* const result = stack[0].data();
    for (std::size_t i = 0; i < n; ++i) {
        CalcError = st[i];
        values[i] = ClampResult(result[i]);
        st[i] = CalcError;
    }
}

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
    f.stackSize_ = backend.StackSize();
    f.byColumn_ = !backend.CrossesPoints() && f.stackSize_ <= detail::MaxColumnDepth;
    f.spendsAllowance_ = backend.SpendsAllowance();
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

void EvaluateColumn(const CompiledFormula& formula, double x, std::span<const double> ps, std::span<double> values,
                    std::span<CalcStatus> statuses) {
    const std::size_t n = std::min({ps.size(), values.size(), statuses.size()});
    if (!formula.byColumn_) {
        for (std::size_t k = 0; k < n; ++k) {
            ParamP = ps[k];
            values[k] = Evaluate(formula, x);
            statuses[k] = CalcError;
        }
        return;
    }
    if (n == 0) return;
    std::array<detail::LoopAllowance, detail::MaxLanes> work;
    for (std::size_t start = 0; start < n; start += detail::MaxLanes) {
        const std::size_t lanes = std::min(detail::MaxLanes, n - start);
        std::fill_n(statuses.begin() + static_cast<std::ptrdiff_t>(start), lanes, CalcStatus::Ok);
        if (formula.spendsAllowance_) std::fill_n(work.begin(), lanes, detail::AllowancePerEvaluation);
        const detail::Lanes l{.n = lanes,
                              .x = x,
                              .p = ps.data() + start,
                              .status = statuses.data() + start,
                              .work = formula.spendsAllowance_ ? work.data() : nullptr,
                              .memos = formula.memos_.data()};
        detail::RunColumn(formula.steps_, l, values.data() + start);
    }
    // What the last point leaves behind.
    CalcError = statuses[n - 1];
    ParamP = ps[n - 1];
    detail::WorkLeft = formula.spendsAllowance_ ? work[(n - 1) % detail::MaxLanes] : detail::AllowancePerEvaluation;
}

}  // namespace fktint
