// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the sampling tests: a grid to sample into, the interpreter's
// program-wide state reset first, the sample positions worked out
// independently of the sampler, and a table text cut into its cells.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// The pieces of text between the separators (one piece more than there are
// separators).
inline std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0, found;
    while ((found = text.find(separator, start)) != std::string::npos) {
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}
