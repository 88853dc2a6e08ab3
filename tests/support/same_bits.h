// SPDX-License-Identifier: GPL-3.0-or-later
// The one comparison of doubles the tests mean by "the same value".
#pragma once

#include <cmath>
#include <cstdint>

#include "stdcompat.h"

namespace fktint_test {

// The same bits (so -0 differs from 0); any NaN equals any NaN.
inline bool SameBits(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || compat::bit_cast<std::uint64_t>(a) == compat::bit_cast<std::uint64_t>(b);
}

}  // namespace fktint_test
