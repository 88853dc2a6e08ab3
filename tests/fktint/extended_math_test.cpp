// SPDX-License-Identifier: GPL-3.0-or-later
// The series log and exp of the power step: accurate to the last bits of
// long double on every build (80-bit on x86, quad on WebAssembly), so that
// an exact power rounds to its exact double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "extended_math.h"

namespace {

using fktint::detail::SeriesExp;
using fktint::detail::SeriesLog;

constexpr long double Eps = std::numeric_limits<long double>::epsilon();

struct Known {
    const char* name;
    long double argument;
    long double want;  // to 36 digits, beyond both long doubles
};

TEST(SeriesLog, KnownValuesToTheLastBits) {
    const Known cases[] = {
        {"One", 1.0L, 0.0L},
        {"Two", 2.0L, 0.693147180559945309417232121458176568L},
        {"Ten", 10.0L, 2.30258509299404568401799145468436421L},
        {"NineAboveTheMiddle", 9.0L, 2.19722457733621938279049047384505141L},
        {"ATenth", 0.1L, -2.30258509299404568401799145468436421L},
        {"NearSqrtHalf", 0.7071L, -0.346583180371941930690971249798260647L},
        {"Huge", 1e300L, 690.775527898213705205397436405309262L},
        {"Tiny", 1e-300L, -690.775527898213705205397436405309262L},
    };
    for (const Known& k : cases) {
        SCOPED_TRACE(k.name);
        // A tenth and 0.7071 are rounded arguments: their log moves by
        // their own rounding, at most one epsilon.
        const long double slack = k.argument == 0.1L || k.argument == 0.7071L ? 1 : 0;
        EXPECT_NEAR(static_cast<double>((SeriesLog(k.argument) - k.want) / Eps), 0.0,
                    4 * std::fabs(static_cast<double>(k.want)) + 2 + static_cast<double>(slack));
    }
}

TEST(SeriesExp, KnownValuesToTheLastBits) {
    const Known cases[] = {
        {"Zero", 0.0L, 1.0L},
        {"One", 1.0L, 2.71828182845904523536028747135266250L},
        {"MinusOne", -1.0L, 0.367879441171442321595523770161460867L},
        {"Sixteen", 16.0L, 8886110.52050787263676302374078145035L},
        {"MinusFifteen", -15.0L, 3.05902320501825788371479497702289637e-7L},
        {"Half", 0.5L, 1.64872127070012814684865078781416357L},
    };
    for (const Known& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_LE(std::fabs(static_cast<double>((SeriesExp(k.argument) - k.want) / (k.want * Eps))), 4.0);
    }
}

// The cases whose power is a double: the step rounds to it exactly.
TEST(SeriesPowerStep, ExactPowersRoundExactly) {
    struct Case {
        const char* name;
        double base;
        double exponent;
        double want;
    };
    const Case cases[] = {
        {"SquareRootOfNine", 9, 0.5, 3},
        {"CubeRootOfEight", 8, 1.0 / 3, 2},
        {"CubeRootOf27", 27, 1.0 / 3, 3},
        {"FourthRootOf81", 81, 0.25, 3},
        {"TwoToMinusThree", 2, -3, 0.125},
        {"TenToMinusTwo", 10, -2, 0.01},
        {"HalfToMinusFive", 0.5, -5, 32},
        {"SquareRootOfAQuarter", 0.25, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long double p = c.exponent * SeriesLog(static_cast<long double>(c.base));
        EXPECT_EQ(static_cast<double>(SeriesExp(p)), c.want);
    }
}

TEST(SeriesExp, BeyondTheRangeAndNaN) {
    EXPECT_EQ(SeriesExp(30000.0L), HUGE_VALL);
    EXPECT_EQ(SeriesExp(-30000.0L), 0.0L);
    EXPECT_TRUE(std::isnan(SeriesExp(std::numeric_limits<long double>::quiet_NaN())));
}

}  // namespace
