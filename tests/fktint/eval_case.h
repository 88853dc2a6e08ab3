// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the interpreter tests: a fixture with a clean
// interpreter, a table row for one evaluation, and rows for a routine
// called with one argument.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "fktint.h"
#include "same_bits.h"
#include "stdcompat.h"

namespace fktint_test {

// Marks a row whose value is compared bit for bit (a zero's sign included).
inline constexpr double Exact = 0.0;
inline constexpr double NoCheck = std::numeric_limits<double>::quiet_NaN();

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();

struct EvalCase {
    const char* name;
    std::string text;
    double x;
    double expected;
    fktint::CalcStatus status;
    double tolerance = Exact;   // Exact: same bits
    double p = 0.0;             // ParamP before
    double q = 0.0;             // ParamQ before
    double pAfter = NoCheck;    // ParamP after, when checked
};

inline std::ostream& operator<<(std::ostream& os, const EvalCase& c) { return os << c.name; }

inline std::string CaseName(const testing::TestParamInfo<EvalCase>& info) { return info.param.name; }

inline std::uint64_t Bits(double v) { return compat::bit_cast<std::uint64_t>(v); }

// A routine's value at x, within tolerance.
struct ValueCase {
    const char* name;
    double x;
    double expected;
    double tolerance;
};

// An argument the routine refuses.
struct FailureCase {
    const char* name;
    double x;
};

class InterpreterTest : public testing::Test {
protected:
    void SetUp() override { fktint::ResetInterpreterState(); }
};

template <class T>
class InterpreterParamTest : public testing::TestWithParam<T> {
protected:
    void SetUp() override { fktint::ResetInterpreterState(); }
};

inline void ExpectCase(const EvalCase& c) {
    fktint::ParamP = c.p;
    fktint::ParamQ = c.q;
    const double v = fktint::EvalFormula(c.text, c.x);
    if (c.tolerance == Exact) {
        EXPECT_TRUE(SameBits(v, c.expected)) << c.text << " gave " << v << ", expected " << c.expected;
    } else {
        EXPECT_NEAR(v, c.expected, c.tolerance) << c.text;
    }
    EXPECT_EQ(fktint::StatusCode(fktint::CalcError), fktint::StatusCode(c.status)) << c.text;
    if (!std::isnan(c.pAfter)) {
        EXPECT_EQ(fktint::ParamP, c.pAfter) << c.text;
    }
}

}  // namespace fktint_test
