// SPDX-License-Identifier: GPL-3.0-or-later
// One formula evaluated by both roads, EvalFormula and a CompiledFormula,
// from the same program-wide state; everything observable is compared.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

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

// Stored user functions for part of a corpus: plain, nested, drawing and
// storing into P.
inline void SetUserFunctions(bool on) {
    static const std::string texts[] = {"X*X+P", "F1(X)+1", "MCARLO(0)+X", "X;7", "-X^2+Q"};
    for (int i = 0; i < 5; ++i) fktint::UserFunctionText[static_cast<std::size_t>(i)] = on ? texts[i] : std::string();
}

}  // namespace fktint_test
