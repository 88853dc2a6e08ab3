// SPDX-License-Identifier: GPL-3.0-or-later
// EvalFormula on any bytes. Besides the sanitizers and the time limit, the
// interpreter's promises that hold for every text are checked: the status is
// one of the five codes and nothing above MaxMagnitude comes back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fktint.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::EvalInput in = fuzz::SplitEvalInput(data, size);
    fktint::ResetInterpreterState();
    fktint::ParamP = in.p;
    fktint::ParamQ = in.q;

    const double v = fktint::EvalFormula(in.formula, in.x);

    if (fktint::CalcError > fktint::CalcStatus::Limited) std::abort();
    if (v > fktint::MaxMagnitude) std::abort();
    return 0;
}
