// SPDX-License-Identifier: GPL-3.0-or-later
// TIME against its stepping by 24, and the rounding facts behind the
// constant-time form for huge arguments.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "eval_case.h"
#include "timeofday.h"

namespace {

using fktint_test::Bits;

double LiteralTime(double v) {
    while (v > 24) v -= 24;
    while (v < 0) v += 24;
    return v;
}

void ExpectSameTime(double a) {
    const double want = LiteralTime(a);
    const double got = fktint::detail::TimeOfDay(a);
    ASSERT_EQ(Bits(got), Bits(want)) << std::hexfloat << a << ": " << got << " vs " << want;
}

TEST(TimeOfDay, SmallArgumentsMatchStepping) {
    for (double a = -100; a <= 100; a += 0.125) ExpectSameTime(a);
    for (const double a : {0.0, -0.0, 24.0, -24.0, 48.0, -48.0, 23.999999999999996, 24.000000000000004, -1e-300,
                           1e-300, 5e-324, -5e-324, 24.1, -24.1, 0.1, -0.1, 72.3, -71.7})
        ExpectSameTime(a);
}

TEST(TimeOfDay, RandomArgumentsMatchStepping) {
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> wide(-1e5, 1e5);
    std::uniform_real_distribution<double> fine(-1.0, 1.0);
    std::uniform_int_distribution<std::int64_t> whole(-4000, 4000);
    for (int i = 0; i < 20000; ++i) {
        ExpectSameTime(wide(rng));
        ExpectSameTime(fine(rng) * 1e-3);
        ExpectSameTime(static_cast<double>(whole(rng)) * 24 + fine(rng));
    }
    for (const double a : {1e8, -1e8, 1e8 + 0.3, -1e8 - 0.7, 24e7, -24e7, 123456789.123, -98765432.5})
        ExpectSameTime(a);
}

// Stepping is exact below 2^56; above it w - 24 rounds. These are the facts
// the constant-time form rests on, checked on the hardware.
TEST(TimeOfDay, RoundingAboveExactRange) {
    const double two56 = 0x1p56, two57 = 0x1p57, two58 = 0x1p58;
    volatile double step = 24;  // keep the compiler from folding the subtractions
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<std::int64_t> k(1, (std::int64_t{1} << 51) - 2);
    for (int i = 0; i < 10000; ++i) {
        const double w32 = two57 + 32 * static_cast<double>(k(rng) % (std::int64_t{1} << 52));
        EXPECT_EQ(w32 - step, w32 - 32);  // spacing 32: down by 32
        const auto m = static_cast<double>(k(rng));
        const double even = two56 + 32 * m;       // an even multiple of 16
        const double odd = two56 + 32 * m + 16;   // an odd one, at least 2^56 + 48
        EXPECT_EQ(even - step, even - 32);
        EXPECT_EQ(odd - step, odd - 16);
    }
    EXPECT_EQ(two58 - step, two58 - 32);           // from the bottom of a binade the tie goes down
    EXPECT_EQ(two57 - step, two57 - 32);
    EXPECT_EQ((two56 + 32) - step, two56);
    EXPECT_EQ(two56 - step, two56 - 24);           // exact below
    EXPECT_EQ((two56 + 16) - step, two56 - 8);
    EXPECT_EQ((two58 + 64) - step, two58 + 64);    // stuck for ever
    EXPECT_EQ(0x1p62 - step, 0x1p62);
    // Negative arguments step the same way mirrored.
    EXPECT_EQ(-(two57 + 64) + step, -(two57 + 32));
}

TEST(TimeOfDay, HugeArguments) {
    using fktint::detail::EnterExactRange;
    using fktint::detail::TimeOfDay;
    EXPECT_EQ(EnterExactRange(0x1p56), 0x1p56 - 24);
    EXPECT_EQ(EnterExactRange(0x1p56 + 16), 0x1p56 - 8);
    EXPECT_EQ(EnterExactRange(0x1p56 + 48), 0x1p56 - 24);
    EXPECT_EQ(EnterExactRange(0x1p58), 0x1p56 - 24);
    // From 2^56 - 24 on the stepping is exact: 2^56 - 24 = 16 (mod 24).
    EXPECT_EQ(TimeOfDay(0x1p57 + 96), 16);
    EXPECT_EQ(TimeOfDay(0x1p56 + 16), 8);
    EXPECT_EQ(TimeOfDay(-(0x1p57 + 96)), 8);
    EXPECT_EQ(TimeOfDay(-(0x1p56 + 16)), 16);
    // Just below 2^56 the exact remainder.
    EXPECT_EQ(TimeOfDay(0x1p56 - 8), std::fmod(0x1p56 - 8, 24.0));
    // Stuck for ever: the exact remainder by 24 (2^60 = 16 mod 24).
    EXPECT_EQ(TimeOfDay(0x1p60), 16);
    EXPECT_EQ(TimeOfDay(-0x1p60), 8);
    const double r = std::fmod(1e300, 24.0);
    EXPECT_EQ(TimeOfDay(1e300), r == 0 ? 24.0 : r);
    for (const double a : {1e18, -1e18, 1e300, -1e300, 0x1p58, 0x1p57, -0x1p56}) {
        const double t = TimeOfDay(a);
        EXPECT_GE(t, 0.0);
        EXPECT_LE(t, 24.0);
    }
}

}  // namespace
