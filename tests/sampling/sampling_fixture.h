// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the sampling tests: a grid to sample into, the interpreter's
// program-wide state reset first, and the sample positions worked out
// independently of the sampler.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "TMatrix.h"
#include "fktint.h"

class SamplingTest : public ::testing::Test {
protected:
    void SetUp() override { fktint::ResetInterpreterState(); }
    TMatrix grid;
};

// The k-th of n samples from base across |other - base|, as the sampler must
// form it: in extended precision, rounded once.
inline double ExpectedAt(double base, double other, int k, int n) {
    const long double w = std::fabs(static_cast<long double>(other) - base);
    return static_cast<double>(static_cast<long double>(base) + w * k / n);
}
// The same on the default grid of 36.
inline double Expected(double base, double other, int k) { return ExpectedAt(base, other, k, 36); }
