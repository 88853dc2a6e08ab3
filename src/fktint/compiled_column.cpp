// SPDX-License-Identifier: GPL-3.0-or-later
// The column runner: a compiled formula for all points of a grid column at
// once, X fixed and P given per point.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "compiled.h"
#include "compiled_point.h"
#include "compiled_steps.h"
#include "functions.h"
#include "operators.h"
#include "shared_steps.h"
#include "status_watch.h"
#include "stdcompat.h"

namespace fktint {
namespace detail {
namespace {

// ---- The column road --------------------------------------------------------
// Each step runs over all points of a column before the next step starts.
// A point's value, status and allowance are its own lane; since no step of a
// column formula reads what another point left, the order across points
// does not matter and every lane comes out as the point alone would.

inline constexpr std::size_t MaxLanes = 64;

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
    const StepTraits& t = Traits(s.code);
    const auto takes = static_cast<std::size_t>(t.takes);
    const std::size_t first = depth - takes;  // the row of its first operand, and of its result
    for (std::size_t i = 0; i < l.n; ++i) {
        CalcError = l.status[i];
        fktint::ParamP = l.p[i];
        if (l.work != nullptr) WorkLeft = l.work[i];
        // The operands at local[1 ...], the result at local[1].
        std::array<double, 3> local{};
        for (std::size_t k = 0; k < takes; ++k) local[1 + k] = stack[first + k][i];
        RunStep(s, &local[takes], l.x, l.memos);
        if (t.leaves == 1) stack[first][i] = local[1];
        l.status[i] = CalcError;
        if (l.work != nullptr) l.work[i] = WorkLeft;
    }
    depth = first + static_cast<std::size_t>(t.leaves);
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
                if (s.function->ArgumentOnly()) {
                    // It never reads the status or P: only the code it writes
                    // matters. One watch for the column keeps the loop tight.
                    StatusWatch watch;
                    for (std::size_t i = 0; i < n; ++i) {
                        top[i] = ComputeFunction(*s.function, top[i], s.depth);
                        if (const auto code = watch.Written()) st[i] = *code;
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
            case StepCode::ParamR:
            case StepCode::Floor:
            case StepCode::PowerConstant:
            case StepCode::Apply:
            case StepCode::ApplyConstant:
            case StepCode::ApplyX:
            case StepCode::ApplyP:
            case StepCode::ApplyQ:
                EachLane(s, stack.data(), depth, l);  // rare, or the powers' loops
                break;
            case StepCode::Dropped:
                break;  // Compile removes these before any run
        }
    }
    const double* const result = stack[0].data();
    for (std::size_t i = 0; i < n; ++i) values[i] = ClampResult(result[i], st[i]);
}

}  // namespace
}  // namespace detail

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
