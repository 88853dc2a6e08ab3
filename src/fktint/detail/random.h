// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random generator behind MCARLO. It starts from the same fixed
// state at every program start and is never re-seeded.
#pragma once

#include <cstdint>

namespace fktint::detail {

// Uniform in [0, 1).
double RandomReal();

// A whole number uniform in [0, n) for n >= 1; 0 for 0 <= n < 1; the
// negative of a draw from [0, -n) for n <= -1. Draws once in every case.
double RandomWhole(double n);

// Back to the state at program start.
void ResetRandom();

// The generator's state, to put it back after a look-ahead.
std::uint64_t RandomState();
void SetRandomState(std::uint64_t s);

}  // namespace fktint::detail
