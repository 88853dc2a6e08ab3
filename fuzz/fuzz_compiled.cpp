// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled form against EvalFormula on any bytes: for the same text, the
// same X and the same starting state, Evaluate(Compile(text), x) must give
// the same value bits (any NaN matching any NaN), the same CalcError and the
// same ParamP afterwards. One compilation is evaluated for two values of X
// and then for the first X again with P and Q swapped, as the sampler reuses
// it down a column of the grid. Then a column at X with the P values P, Q, X,
// P and X: EvaluateColumn against EvalFormula point by point, each point's
// value and status, P afterwards and the next random draw.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "compiled.h"
#include "fktint.h"
#include "fuzz_input.h"
#include "random.h"

namespace {

struct Outcome {
    double value;
    fktint::CalcStatus status;
    double p;
};

bool Same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Run {
    double x;
    double p;
    double q;
};

void Start(const Run& run) {
    fktint::ResetInterpreterState();
    fktint::ParamP = run.p;
    fktint::ParamQ = run.q;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::EvalInput in = fuzz::SplitEvalInput(data, size);
    const fktint::CompiledFormula compiled = fktint::Compile(in.formula);
    for (const Run& run : {Run{in.x, in.p, in.q}, Run{in.q, in.p, in.q}, Run{in.x, in.q, in.p}}) {
        Start(run);
        const double direct = fktint::EvalFormula(in.formula, run.x);
        const Outcome want{direct, fktint::CalcError, fktint::ParamP};

        Start(run);
        const double replayed = fktint::Evaluate(compiled, run.x);
        const Outcome got{replayed, fktint::CalcError, fktint::ParamP};

        if (!Same(got.value, want.value) || got.status != want.status || !Same(got.p, want.p)) std::abort();
    }

    const std::vector<double> ps{in.p, in.q, in.x, in.p, in.x};
    std::vector<double> values(ps.size());
    std::vector<fktint::CalcStatus> statuses(ps.size());
    Start({in.x, in.p, in.q});
    fktint::EvaluateColumn(compiled, in.x, ps, values, statuses);
    const double pAfter = fktint::ParamP;
    const double draw = fktint::detail::RandomReal();
    Start({in.x, in.p, in.q});
    for (std::size_t k = 0; k < ps.size(); ++k) {
        fktint::ParamP = ps[k];
        const double direct = fktint::EvalFormula(in.formula, in.x);
        if (!Same(values[k], direct) || statuses[k] != fktint::CalcError) std::abort();
    }
    if (!Same(pAfter, fktint::ParamP) || !Same(draw, fktint::detail::RandomReal())) std::abort();
    return 0;
}
