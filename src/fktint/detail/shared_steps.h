// SPDX-License-Identifier: GPL-3.0-or-later
// What the direct and the compiled road share beyond the reader: the nested
// evaluation of a stored text, the whole part of "[v]" and the final clamp.
#pragma once

#include <string_view>

#include "fktint.h"

namespace fktint::detail {

// EvalFormula for a text met at the given nesting (F1 ... F5 evaluate their
// text inside their own argument).
double EvaluateText(std::string_view text, double x, int depth);

// The value of "[v]": the whole part of v, or of v - 1 when v is negative.
double WholePart(double v);

// The final clamp: a value above 1e10 becomes 1e10 with status 4. Without
// a branch, so that the column road clamps several lanes at once.
inline double ClampResult(double v, CalcStatus& status) {
    const bool limited = v > MaxMagnitude;
    status = limited ? CalcStatus::Limited : status;
    return limited ? MaxMagnitude : v;
}

inline double ClampResult(double v) { return ClampResult(v, CalcError); }

}  // namespace fktint::detail
