// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled form against EvalFormula on any bytes: for the same text, the
// same X and the same starting state, both roads must give the same value
// bits (any NaN matching any NaN), the same CalcError, the same ParamP
// afterwards and the same next random draw. One compilation is evaluated for
// two values of X and then for the first X again with P and Q swapped, as the
// sampler reuses it down a column of the grid. Then a column at X with the P
// values P, Q, X, P and X: EvaluateColumn against EvalFormula point by point.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "compiled.h"
#include "differential.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fktint_test::Inputs;
    const fuzz::EvalInput in = fuzz::SplitEvalInput(data, size);
    const fktint::CompiledFormula compiled = fktint::Compile(in.formula);
    for (const Inputs& run : {Inputs{in.x, in.p, in.q}, Inputs{in.q, in.p, in.q}, Inputs{in.x, in.q, in.p}}) {
        if (!(fktint_test::Direct(in.formula, run) == fktint_test::Compiled(compiled, run))) std::abort();
    }
    const std::vector<double> ps{in.p, in.q, in.x, in.p, in.x};
    if (!(fktint_test::DirectColumn(in.formula, in.x, in.q, ps) ==
          fktint_test::CompiledColumn(compiled, in.x, in.q, ps)))
        std::abort();
    return 0;
}
