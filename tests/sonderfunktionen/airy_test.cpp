// SPDX-License-Identifier: GPL-3.0-or-later
// Airy functions Ai and Bi across their branches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include "sonderfunktionen.h"

namespace {

struct Case {
    const char* name;
    double x;
    double ai;
    double bi;
    double relTolerance;
};

void ExpectRelative(double got, double expected, double rel) {
    EXPECT_NEAR(got, expected, rel * std::fabs(expected));
}

template <std::size_t N>
void ExpectCases(const Case (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double ai = -1.0;
        double bi = -1.0;
        sonderfunktionen::Airy(c.x, ai, bi);
        ExpectRelative(ai, c.ai, c.relTolerance);
        ExpectRelative(bi, c.bi, c.relTolerance);
    }
}

// Published values, but at 2.09 the routine's own: its series stops once a
// term falls below 5e-8 of the sum, which leaves Ai 1.7e-8 (relative) below
// the true value; the next test bounds that.
TEST(AiryTest, ReferenceValuesInEveryBranch) {
    const Case cases[] = {
        {"0, series", 0.0, 0.3550280539, 0.6149266274, 1e-9},
        {"1, series", 1.0, 0.135292416, 1.20742359, 1e-8},
        {"-1, series", -1.0, 0.535560883, 0.103997389, 1e-8},
        {"2.09, still the series", 2.09, 0.0304203178, 3.69532879, 1e-8},
        {"-2.09, still the series", -2.09, 0.170050552, -0.433939863, 1e-7},
        {"5, Ai asymptotic, Bi series", 5.0, 0.000108344428, 657.792044, 1e-8},
        {"8.3203353, Bi still from the series", 8.3203353, 1.8613097e-8, 2965170.17, 1e-7},
        {"8.33, Bi asymptotic", 8.33, 1.80961002e-8, 3048110.95, 1e-8},
        {"-5, oscillating", -5.0, 0.350761009, -0.138369135, 1e-8},
        {"-10, oscillating", -10.0, 0.0402412385, -0.31467983, 1e-7},
        {"25.77, last before the limit", 25.77, 1.664e-39, 1.884e37, 1e-3},
    };
    ExpectCases(cases);
}

// The edge of the series against the true values, the Maclaurin series
// summed to convergence in python3 (constants from math.gamma).
TEST(AiryTest, SeriesEdgeNearTheTrueValues) {
    const Case cases[] = {
        {"2.09", 2.09, 0.030420318363198584, 3.6953287962741523, 1e-7},
        {"-2.09", -2.09, 0.17005055173203001, -0.43393986253871786, 1e-7},
    };
    ExpectCases(cases);
}

TEST(AiryTest, AtZeroTheSeriesGivesItsConstants) {
    double ai = 0.0;
    double bi = 0.0;
    sonderfunktionen::Airy(0.0, ai, bi);
    EXPECT_EQ(ai, 0.3550280538878172);
    EXPECT_DOUBLE_EQ(bi, 1.7320508075688772 * 0.3550280538878172);
}

TEST(AiryTest, AboveTheLimitTheFixedPair) {
    for (const double x : {25.78, 30.0, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(x);
        double ai = -1.0;
        double bi = -1.0;
        sonderfunktionen::Airy(x, ai, bi);
        EXPECT_EQ(ai, 0.0);
        EXPECT_EQ(bi, 1e10);
    }
}

// On both sides of each switch point the forms agree to the approximations'
// accuracy; a mistyped coefficient shows up as a jump.
TEST(AiryTest, BranchesMeet) {
    const struct {
        const char* name;
        double edge;
        double step;
        bool checkAi;
        bool checkBi;
        double rel;
    } edges[] = {
        {"-2.09", -2.09, -1e-9, true, true, 1e-6},
        {"2.09", 2.09, 1e-9, true, false, 1e-6},
        {"8.3203353", 8.3203353, 1e-9, false, true, 1e-6},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.name);
        double aiIn = 0.0;
        double biIn = 0.0;
        double aiOut = 0.0;
        double biOut = 0.0;
        sonderfunktionen::Airy(e.edge, aiIn, biIn);
        sonderfunktionen::Airy(e.edge + e.step, aiOut, biOut);
        if (e.checkAi) ExpectRelative(aiOut, aiIn, e.rel);
        if (e.checkBi) ExpectRelative(biOut, biIn, e.rel);
    }
}

// The series stops on a relative test; it has to end near the zeros of its
// partial sums and for NaN, which gives NaN rather than a hang.
TEST(AiryTest, SeriesEndsEverywhereInItsRange) {
    for (double x = -2.09; x <= 8.33; x += 0.0005) {
        double ai = 0.0;
        double bi = 0.0;
        sonderfunktionen::Airy(x, ai, bi);
        ASSERT_TRUE(std::isfinite(ai) && std::isfinite(bi)) << x;
    }
    double ai = 0.0;
    double bi = 0.0;
    sonderfunktionen::Airy(std::numeric_limits<double>::quiet_NaN(), ai, bi);
    EXPECT_TRUE(std::isnan(ai));
    EXPECT_TRUE(std::isnan(bi));
}

}  // namespace
