// SPDX-License-Identifier: GPL-3.0-or-later
// The one comparison of numbers the tests mean by "the same value".
#pragma once

#include <cmath>
#include <concepts>

namespace fktint_test {

// The same bits (so -0 differs from 0); any NaN equals any NaN. For long
// double too, whose padding bytes a comparison of bits would read.
template <std::floating_point T>
bool SameBits(T a, T b) {
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace fktint_test
