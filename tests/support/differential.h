// SPDX-License-Identifier: GPL-3.0-or-later
// One formula evaluated by both roads, EvalFormula and a CompiledFormula,
// from the same program-wide state; everything observable is compared. A
// column (X and Q fixed, a P per point, as the sampler walks down the grid)
// is compared the same way: EvalFormula point by point against
// EvaluateColumn.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiled.h"
#include "fktint.h"
#include "random.h"
#include "same_bits.h"

namespace fktint_test {

struct Outcome {
    double value;
    int status;
    double pAfter;
    double nextDraw;  // the generator's next value: same draws in the same order
};

struct Inputs {
    double x;
    double p;
    double q;
};

inline bool operator==(const Outcome& a, const Outcome& b) {
    return SameBits(a.value, b.value) && a.status == b.status && SameBits(a.pAfter, b.pAfter) &&
           SameBits(a.nextDraw, b.nextDraw);
}

template <class Evaluation>
Outcome Observe(const Inputs& in, Evaluation evaluate) {
    fktint::detail::ResetRandom();
    fktint::ParamP = in.p;
    fktint::ParamQ = in.q;
    fktint::CalcError = fktint::CalcStatus{99};  // both roads must write it
    const double v = evaluate(in.x);
    const int status = fktint::StatusCode(fktint::CalcError);
    const double p = fktint::ParamP;
    return {v, status, p, fktint::detail::RandomReal()};
}

inline Outcome Direct(std::string_view text, const Inputs& in) {
    return Observe(in, [&](double x) { return fktint::EvalFormula(text, x); });
}

inline Outcome Compiled(const fktint::CompiledFormula& f, const Inputs& in) {
    return Observe(in, [&](double x) { return fktint::Evaluate(f, x); });
}

struct ColumnOutcome {
    std::vector<double> values;
    std::vector<int> statuses;
    double pAfter;
    double nextDraw;
};

inline bool operator==(const ColumnOutcome& a, const ColumnOutcome& b) {
    if (a.values.size() != b.values.size() || a.statuses != b.statuses) return false;
    for (std::size_t k = 0; k < a.values.size(); ++k) {
        if (!SameBits(a.values[k], b.values[k])) return false;
    }
    return SameBits(a.pAfter, b.pAfter) && SameBits(a.nextDraw, b.nextDraw);
}

// evaluate(values, statuses) fills one value and status per P.
template <class Evaluation>
ColumnOutcome ObserveColumn(double q, const std::vector<double>& ps, Evaluation evaluate) {
    fktint::detail::ResetRandom();
    fktint::ParamP = -7.5;
    fktint::ParamQ = q;
    fktint::CalcError = fktint::CalcStatus{99};
    ColumnOutcome o{std::vector<double>(ps.size()), {}, 0.0, 0.0};
    std::vector<fktint::CalcStatus> statuses(ps.size());
    evaluate(o.values, statuses);
    for (const fktint::CalcStatus s : statuses) o.statuses.push_back(fktint::StatusCode(s));
    o.pAfter = fktint::ParamP;
    o.nextDraw = fktint::detail::RandomReal();
    return o;
}

inline ColumnOutcome DirectColumn(std::string_view text, double x, double q, const std::vector<double>& ps) {
    return ObserveColumn(q, ps, [&](std::vector<double>& values, auto& statuses) {
        for (std::size_t k = 0; k < ps.size(); ++k) {
            fktint::ParamP = ps[k];
            values[k] = fktint::EvalFormula(text, x);
            statuses[k] = fktint::CalcError;
        }
    });
}

inline ColumnOutcome CompiledColumn(const fktint::CompiledFormula& f, double x, double q, const std::vector<double>& ps) {
    return ObserveColumn(q, ps, [&](std::vector<double>& values, auto& statuses) {
        fktint::EvaluateColumn(f, x, ps, values, statuses);
    });
}

// Stored user functions for part of a corpus: plain, nested, drawing and
// storing into P.
inline void SetUserFunctions(bool on) {
    static const std::string texts[] = {"X*X+P", "F1(X)+1", "MCARLO(0)+X", "X;7", "-X^2+Q"};
    for (int i = 0; i < 5; ++i) fktint::UserFunctionText[static_cast<std::size_t>(i)] = on ? texts[i] : std::string();
}

}  // namespace fktint_test
