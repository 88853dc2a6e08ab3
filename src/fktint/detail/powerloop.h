// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-number power loop of "^" and "\": t := L, then n - 1 times
// t := t * L, stopping with a limit as soon as a positive t exceeds 1e10.
#pragma once

#include <cstdint>

namespace fktint::detail {

struct PowerLoopResult {
    double value;   // t after the last pass (undefined when limited)
    bool limited;   // a positive t exceeded 1e10
};

// Gives exactly what the pass-by-pass loop gives, for n from 2 on, without
// running all n - 1 passes where their outcome is already known. Bases next
// to +-1 can need a multiplication for every pass: each round of up to eight
// takes one of the given rounds, and once they are spent the rest is
// computed in one step, so an evaluation never stalls; its last bits may then
// differ from multiplying pass by pass.
PowerLoopResult WholePowerLoop(double base, std::int64_t n, std::int64_t& rounds);

}  // namespace fktint::detail
